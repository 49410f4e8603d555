/*
 * Values travel from a local blackboard to a global one, found through GlobalBlackboardKeeper by
 * key. An action key or the game mode's initialisation triggers the transfer, and both end in
 * Push.
 */
#include "framework/mains/overriders/VariableBlackboardPushers.h"

#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/KeyDictionary.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace varnel {

void VariableBlackboardPusher::Push() {
    const BlackboardKey* key = _blackboardKey.Get();
    if (!key) throw platform::ArgumentError("The blackboard pusher " + Name() + " names no blackboard");
    IVariableBlackboard& target = GlobalBlackboardKeeper::Get(*key);
    BaseVariableBlackboard* source = _baseVariableBlackboard.Get();
    if (!source) throw platform::NullReferenceError("The blackboard pusher " + Name() + " has no blackboard");
    // Must precede the copy of the entries, so that variables created by the initialisation are
    // pushed too.
    if (_alsoInitializeVB) source->InitializeStandard();
    // The target may be the source itself: walk a copy of the entries.
    const std::vector<KeyDictionary::Entry> entries(source->Dictionary().begin(), source->Dictionary().end());
    for (const auto& [entryKey, variable] : entries) {
        if (variable) target.SetValueOrCreateNewAndSet(entryKey.Get(), variable->BoxedValue());
    }
    // Counts completed pushes only: an exception above leaves the number as it was.
    ++_pushedCount;
}

void VariableBlackboardPusher::Invoke(ActionKey<>& key) {
    // Keys match by address, so an unset push key matches nothing.
    if (&key == _pushKey.Get()) Push();
}

void VariableBlackboardPusher::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    // The two keys are left alone, as copies share the same key assets.
    map.RemapInPlace(_baseVariableBlackboard);
}

void GameModeVBPusher::OnGameModeInitialize(bool wasInitialized) {
    Cloneable::OnGameModeInitialize(wasInitialized);
    VariableBlackboardPusher* pusher = _pusher.Get();
    if (!pusher) throw platform::NullReferenceError("The game-mode pusher " + Name() + " has no pusher");
    pusher->Push();
    platform::Log::Message("Pushing " + Name());
}

void GameModeVBPusher::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_pusher);
}

}  // namespace varnel
