/*
 * Builds the text pieces of analytics event ids and keeps no state between calls. Ability keys
 * take the longest path: the key is cut at its commas, the first two pairs are cut at their "=",
 * and the second value is parsed as a number before both are put together again.
 */
#include "game/services/analytics/MCEventIds.h"

#include <cstdio>

#include "framework/foundation/serialization/StringRead.h"
#include "platform/core/Errors.h"
#include "platform/math/Mathf.h"

namespace qv::MCEventIds {

namespace {
// Cuts at the first "=", so "a=b=c" gives "b=c" and "a=" gives an empty text.
std::string AfterEquals(std::string_view part) {
    const size_t at = part.find('=');
    if (at == std::string_view::npos)
        throw platform::ArgumentError("The ability key part \"" + std::string(part) + "\" has no \"=\"");
    return std::string(part.substr(at + 1));
}

// The values of the first two pairs of an ability key.
std::pair<std::string, int> NameAndNumber(const std::string& key) {
    const size_t comma = key.find(',');
    if (comma == std::string::npos)
        throw platform::ArgumentError("The ability key \"" + key + "\" has no \",\"");
    const size_t next = key.find(',', comma + 1);
    // For "a=Fireball,b=07,c=1" the commas are at 10 and 15, so the length is 4 and covers "b=07".
    // Without a second comma, npos takes everything to the end.
    const size_t length = next == std::string::npos ? std::string::npos : next - comma - 1;
    std::string name = AfterEquals(std::string_view(key).substr(0, comma));
    const int number =
        varnel::StringRead::ParseInt(AfterEquals(std::string_view(key).substr(comma + 1, length)));
    return {std::move(name), number};
}
}  // namespace

std::string_view ToText(MCLevelProgressionEvents value) {
    switch (value) {
        case MCLevelProgressionEvents::LevelStarted:
            return "LevelStarted";
        case MCLevelProgressionEvents::LevelCompleted:
            return "LevelCompleted";
        case MCLevelProgressionEvents::LevelFailed:
            return "LevelFailed";
        case MCLevelProgressionEvents::Special:
            return "Special";
    }
    return {};
}

std::string_view BoolText(bool value) { return value ? "True" : "False"; }

std::string Level3(int level) {
    char text[16];
    // The sign counts toward the width, so -5 gives "-05".
    std::snprintf(text, sizeof text, "%03d", level);
    return text;
}

std::string Join(std::string_view name, std::initializer_list<std::string_view> parts) {
    std::string id(name);
    for (std::string_view part : parts) {
        id += ':';
        id += part;
    }
    return id;
}

int ParsedTime(float seconds) { return platform::Mathf::CeilToInt(seconds / 5.0f); }

std::pair<int, std::string> AbilityEntry(const std::string& abilityItemID) {
    auto [name, number] = NameAndNumber(abilityItemID);
    // The number is written from its parsed value, so "07" and "7" give the same id.
    return {number, name + "_" + std::to_string(number)};
}

std::string AbilityEventID(const std::string& abilityItemID) { return AbilityEntry(abilityItemID).second; }

}  // namespace qv::MCEventIds
