// Preferences: a file of any text, read, saved and read again.
#include "platform/io/Prefs.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "fuzz/FuzzEntries.h"
#include "platform/io/JsonValue.h"

namespace qvfuzz {

namespace {

struct Seen {
    std::string key;
    bool has;
    int i;
    float f;
    std::string s;
};

Seen Look(const std::string& key) {
    using platform::Prefs;
    return {key, Prefs::HasKey(key), Prefs::GetInt(key, -7), Prefs::GetFloat(key, -7.0f),
            Prefs::GetString(key, "-")};
}

bool SameFloat(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

void Prefs(std::string_view input) {
    const auto& folder = FreshState();
    WriteFile(folder / "prefs.json", input);
    // The keys the text names, when it is JSON at all.
    std::vector<std::string> keys{"a"};
    auto document = platform::JsonValue::ParseOrDiscarded(input);
    if (document.is_object()) {
        for (const auto& [key, value] : document.items()) keys.push_back(key);
    }
    std::vector<Seen> before;
    for (const auto& key : keys) before.push_back(Look(key));
    // A sound int entry reads as its number whatever else the file holds.
    if (document.is_object()) {
        for (const auto& [key, entry] : document.items()) {
            if (!entry.is_object() || entry.size() != 1 || !entry.contains("int")) continue;
            const auto& number = entry["int"];
            bool fits = number.is_number_unsigned() ? number.get<uint64_t>() <= INT32_MAX
                        : number.is_number_integer()
                            ? number.get<int64_t>() >= INT32_MIN && number.get<int64_t>() <= INT32_MAX
                            : false;
            bool read =
                platform::Prefs::HasKey(key) && nlohmann::json(platform::Prefs::GetInt(key)) == number;
            if (fits != read) throw FuzzFault("the int preference '" + key + "' reads wrongly");
        }
    }

    // Whatever was read survives a save and a new run.
    bool saved = platform::Prefs::Save();
    NewRun();
    if (!saved) return;
    for (const Seen& was : before) {
        Seen now = Look(was.key);
        if (now.has != was.has || now.i != was.i || !SameFloat(now.f, was.f) || now.s != was.s)
            throw FuzzFault("the preference '" + was.key + "' changed through a save");
    }
}

}  // namespace qvfuzz
