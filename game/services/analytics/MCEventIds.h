#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace qv {

// The level events of the analytics; their member names appear in event ids.
enum class MCLevelProgressionEvents : int32_t {
    LevelStarted = 0,
    LevelCompleted = 1,
    LevelFailed = 2,
    Special = 3
};

// The one place the parts of an analytics event id are written.
namespace MCEventIds {
// The member name of the enumeration ("LevelStarted" ...).
std::string_view ToText(MCLevelProgressionEvents value);
// "True" or "False".
std::string_view BoolText(bool value);
// At least three digits, zero-padded on the left: 7 -> "007", 1234 -> "1234".
std::string Level3(int level);
// The name, then each part after a ":" (empty parts stay empty).
std::string Join(std::string_view name, std::initializer_list<std::string_view> parts);
// Play time in steps of 5 seconds, rounded up (12.1 s -> 3, 10 s -> 2).
int ParsedTime(float seconds);
// An ability's event id from its item key "label=name,label=number,...": name, "_", the number in
// plain decimal ("a=Fireball,b=07" -> "Fireball_7"); ArgumentError or FormatError otherwise.
std::string AbilityEventID(const std::string& abilityItemID);
// The ability's number and its event id, read as AbilityEventID reads them.
std::pair<int, std::string> AbilityEntry(const std::string& abilityItemID);
}  // namespace MCEventIds

}  // namespace qv
