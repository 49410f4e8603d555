#pragma once

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace platform::testing {

// What the contact tests' listeners note, one line a call.
using ContactJournal = std::vector<std::string>;

// Both sides of a trigger pair of `zone` with each of `others`, as a pass reports them.
inline ContactJournal Met(const std::string& zone, const char* kind,
                          std::initializer_list<const char*> others) {
    ContactJournal met;
    for (const char* other : others) {
        met.push_back(zone + " trigger " + kind + " " + other);
        met.push_back(std::string(other) + " trigger " + kind + " " + zone);
    }
    return met;
}

inline ContactJournal Join(std::initializer_list<ContactJournal> parts) {
    ContactJournal joined;
    for (const ContactJournal& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The enter, the stay and the exit of one pair, each heard by the names listed for it: the zone's
// handlers ("<name> enter <other>") and `other` itself ("<other> trigger enter <zone>").
inline ContactJournal Heard(const std::string (&heard)[3], const std::string& zone,
                            const std::string& other) {
    ContactJournal expected;
    const char* kinds[] = {"enter", "stay", "exit"};
    for (int phase = 0; phase < 3; ++phase) {
        std::istringstream names(heard[phase]);
        for (std::string name; names >> name;) {
            expected.push_back(name == other ? other + " trigger " + kinds[phase] + " " + zone
                                             : name + " " + kinds[phase] + " " + other);
        }
    }
    return expected;
}

}  // namespace platform::testing
