/*
 * Routes a key to what it stands for, matching keys by address: the listener looks up the event
 * stored for the key, while the actor invoker compares it with three set keys.
 */
#include "framework/mains/keys/ActionInvokers.h"

#include "framework/mains/actors/Actor.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"

namespace varnel {

void ActionKeyListener::Register(const ActionKey<>& key, const platform::Delegate<void()>& callback) {
    // The first registration for a key creates its event; the other two methods only search, so
    // unknown keys add no entry.
    _actionDictionary[&key].AddListener(callback);
}

void ActionKeyListener::Unregister(const ActionKey<>& key, const platform::Delegate<void()>& callback) {
    auto found = _actionDictionary.find(&key);
    if (found != _actionDictionary.end()) found->second.RemoveListener(callback);
}

void ActionKeyListener::Invoke(ActionKey<>& key) {
    auto found = _actionDictionary.find(&key);
    if (found != _actionDictionary.end()) found->second.Invoke();
}

void ActorActionInvoker::Invoke(ActionKey<>& key) {
    // One key set in several slots runs only the first match: initialise, then stop, then begin.
    if (_initializeKey.Get() == &key) {
        _actor->InitializeIfNot();
    } else if (_stopKey.Get() == &key) {
        _actor->Stop();
    } else if (_beginKey.Get() == &key) {
        if (_actor->CanDebug()) platform::Log::Message("Beginning by key", this);
        _actor->Begin();
    }
}

void ActorActionInvoker::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    map.RemapInPlace(_actor);
}

}  // namespace varnel
