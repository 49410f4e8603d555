#pragma once

#include <unordered_map>

#include "framework/mains/keys/ActionKey.h"
#include "platform/core/EngineEvent.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class Actor;

// Passes every key sent to it on to its listeners.
class ActionInvokable : public platform::Cloneable<ActionInvokable>, public IActionKeyInvokable {
  public:
    ActionInvokable() = default;
    // A copy starts without listeners.
    ActionInvokable(const ActionInvokable& other) : Cloneable(other) {}

    void Invoke(ActionKey<>& key) override { _onInvoked(key); }
    platform::Event<ActionKey<>&>& onInvoked() { return _onInvoked; }

  private:
    platform::Event<ActionKey<>&> _onInvoked;
};

// What an author wires on a key listener: per key, the listeners its event calls. A copy keeps
// the authored listeners of each key and none added at run time.
struct ActionKeyListenerAuthored {
    std::unordered_map<const ActionKey<>*, platform::EngineEvent<>> _actionDictionary;
};

// Runs, for a key sent to it, the listeners wired and registered for that key.
class ActionKeyListener : public platform::Cloneable<ActionKeyListener>,
                          public ActionKeyListenerAuthored,
                          public IActionKeyInvokable {
  public:
    ActionKeyListener() = default;
    ActionKeyListener(const ActionKeyListener& other) : Cloneable(other), ActionKeyListenerAuthored(other) {}

    void Register(const ActionKey<>& key, const platform::Delegate<void()>& callback);
    // Nothing for a key without listeners.
    void Unregister(const ActionKey<>& key, const platform::Delegate<void()>& callback);
    // Wired listeners first, then the registered ones; a key nobody listens to does nothing.
    void Invoke(ActionKey<>& key) override;
};

// What an author sets on an actor's invoker.
struct ActorActionInvokerAuthored {
    platform::Ref<Actor> _actor;
    platform::Ref<ActionKey<>> _initializeKey;
    platform::Ref<ActionKey<>> _beginKey;
    platform::Ref<ActionKey<>> _stopKey;
};

// Initialises, stops or begins an actor by key. The actor is told to stop or begin whatever its
// state: the actor decides what that means.
class ActorActionInvoker : public platform::Cloneable<ActorActionInvoker>,
                           public ActorActionInvokerAuthored,
                           public IActionKeyInvokable {
  public:
    ActorActionInvoker() = default;
    ActorActionInvoker(const ActorActionInvoker& other)
        : Cloneable(other), ActorActionInvokerAuthored(other) {}

    void Invoke(ActionKey<>& key) override;
    // A copy drives the copied actor when it drove one of the original's hierarchy.
    void RemapRefs(const platform::RefMap& map) override;
};

}  // namespace varnel
