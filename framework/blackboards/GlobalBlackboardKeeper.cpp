/*
 * Keeps two parallel indexes of the registered blackboards, one by key object and one by ID text,
 * and two events that announce changes. Every function works on one shared state that is made on
 * first use. Additions and removals update both indexes before they raise their event, so a
 * handler sees the registry already changed. Blackboards are held as plain pointers, so an entry
 * has to go before its blackboard is destroyed.
 */
#include "framework/blackboards/GlobalBlackboardKeeper.h"

#include <unordered_map>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"

namespace varnel {

namespace {
struct Registry {
    GlobalBlackboardKeeper::KeyMap blackboards;
    std::unordered_map<std::string, IVariableBlackboard*> stringKeyBlackboards;
    GlobalBlackboardKeeper::KeyEvent added;
    GlobalBlackboardKeeper::KeyEvent removed;
};

Registry& State() {
    static Registry registry;
    // Registered once, on the first call. The reset clears the events as well as the entries, so
    // listeners have to subscribe again after it.
    static platform::StaticReset::Registration reset([] {
        registry.blackboards.Clear();
        registry.stringKeyBlackboards.clear();
        registry.added.Clear();
        registry.removed.Clear();
    });
    return registry;
}
}  // namespace

const GlobalBlackboardKeeper::KeyMap& GlobalBlackboardKeeper::AllBlackboards() { return State().blackboards; }
GlobalBlackboardKeeper::KeyEvent& GlobalBlackboardKeeper::onBlackboardAdded() { return State().added; }
GlobalBlackboardKeeper::KeyEvent& GlobalBlackboardKeeper::onBlackboardRemoved() { return State().removed; }

void GlobalBlackboardKeeper::Add(BlackboardKey& key, IVariableBlackboard& blackboard) {
    Registry& state = State();
    state.blackboards.Set(&key, &blackboard);
    // Two keys with the same ID both stay in the key map, but the ID then finds only the
    // blackboard added last.
    state.stringKeyBlackboards[key.BlackboardID()] = &blackboard;
    state.added.Raise(key);
}

bool GlobalBlackboardKeeper::Contains(const BlackboardKey& key) {
    return State().blackboards.ContainsKey(&key);
}

bool GlobalBlackboardKeeper::Contains(const std::string& key) {
    return State().stringKeyBlackboards.contains(key);
}

void GlobalBlackboardKeeper::Remove(BlackboardKey& key) {
    Registry& state = State();
    state.blackboards.Remove(&key);
    state.stringKeyBlackboards.erase(key.BlackboardID());
    state.removed.Raise(key);
}

void GlobalBlackboardKeeper::Remove(BlackboardKey* key, const IVariableBlackboard& blackboard) {
    Registry& state = State();
    // The keys are collected first because removing an entry inside the loop would change the map
    // while it is being walked.
    std::vector<const BlackboardKey*> keys;
    for (const auto& [each, held] : state.blackboards)
        if (held == &blackboard) keys.push_back(each);
    for (const BlackboardKey* each : keys) state.blackboards.Remove(each);
    std::erase_if(state.stringKeyBlackboards, [&](const auto& entry) { return entry.second == &blackboard; });
    // Raised even when no entry held the blackboard.
    if (key) state.removed.Raise(*key);
}

IVariableBlackboard& GlobalBlackboardKeeper::Get(const BlackboardKey& key) {
    IVariableBlackboard* const* found = State().blackboards.Find(&key);
    if (!found)
        throw platform::KeyNotFoundError("No global blackboard is registered under " + key.ToString());
    // Find gives a pointer to the map's slot, which itself holds a pointer, hence the two
    // dereferences.
    return **found;
}

IVariableBlackboard& GlobalBlackboardKeeper::Get(const std::string& key) {
    auto& map = State().stringKeyBlackboards;
    auto it = map.find(key);
    if (it == map.end())
        throw platform::KeyNotFoundError("No global blackboard is registered under the ID " + key);
    return *it->second;
}

}  // namespace varnel
