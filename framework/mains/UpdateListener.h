#pragma once

#include <string>

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IConfiguredUpdateBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace varnel {

// The invoke step a listener hands its source. It is an engine object of its own, so a broadcast
// under way skips the step of a listener that an earlier subscriber deleted.
template <class Listener>
class ListenerInvokeStep : public platform::Object {
  public:
    explicit ListenerInvokeStep(Listener& listener) : _listener(listener) {}
    ListenerInvokeStep(const ListenerInvokeStep&) = delete;
    ListenerInvokeStep& operator=(const ListenerInvokeStep&) = delete;

    UpdateAction Action() { return UpdateAction::Bind<&ListenerInvokeStep::Invoke>(*this); }

  private:
    void Invoke() { _listener.Invoke(); }

    Listener& _listener;
};

// Binds one handler of its owner to an update source, or to a configured update handler under an
// update tag, and remembers whether it is registered so the owner can register on entry and
// unregister on exit without double subscriptions.
class UpdateListener {
  public:
    UpdateListener() : _invokeStep(*this) {}
    // A copy carries the handler and the defaults, unregistered.
    UpdateListener(const UpdateListener& other);
    UpdateListener& operator=(const UpdateListener&) = delete;
    // Leaves its source, so no source keeps calling a listener that is gone.
    ~UpdateListener() { UnregisterTry(); }

    bool IsRegistered() const { return _wasRegistered; }
    void SetDefault(IConfiguredUpdateBehaviour* updateHandler, std::string updateName, GenericKey* key);
    void RegisterTryDefaults();
    void RegisterTry(IConfiguredUpdateBehaviour* updateHandler, const std::string& updateName,
                     GenericKey* key);
    // A second source while registered is ignored: the first keeps the listener.
    void RegisterTry(IUpdateBehaviour* behaviour);
    void UnregisterTry();

    // The owner's handler; called only while registered.
    UpdateAction onInvoked;

  private:
    friend class ListenerInvokeStep<UpdateListener>;
    void Invoke();
    UpdateAction InvokeStep() { return _invokeStep.Action(); }

    ListenerInvokeStep<UpdateListener> _invokeStep;
    bool _wasRegistered = false;
    platform::InterfaceRef<IUpdateBehaviour> _behaviour;
    platform::InterfaceRef<IConfiguredUpdateBehaviour> _updateHandler;
    bool _registeredWithUpdateHandler = false;
    std::string _registeredUpdateID;
    platform::InterfaceRef<IConfiguredUpdateBehaviour> _defaultUpdateHandler;
    std::string _defaultUpdateName;
    platform::Ref<GenericKey> _defaultUpdateKey;
};

class FixedUpdateListener {
  public:
    FixedUpdateListener() : _invokeStep(*this) {}
    FixedUpdateListener(const FixedUpdateListener&) : _invokeStep(*this) {}
    FixedUpdateListener& operator=(const FixedUpdateListener&) = delete;
    ~FixedUpdateListener() { UnregisterTry(); }

    bool IsRegistered() const { return _wasRegistered; }
    void RegisterTry(IFixedUpdateBehaviour* behaviour);
    void UnregisterTry();

    platform::Event<> onInvoked;

  private:
    friend class ListenerInvokeStep<FixedUpdateListener>;
    void Invoke();

    ListenerInvokeStep<FixedUpdateListener> _invokeStep;
    bool _wasRegistered = false;
    platform::InterfaceRef<IFixedUpdateBehaviour> _behaviour;
};

class LateUpdateListener {
  public:
    LateUpdateListener() : _invokeStep(*this) {}
    LateUpdateListener(const LateUpdateListener& other) : onInvoked(other.onInvoked), _invokeStep(*this) {}
    LateUpdateListener& operator=(const LateUpdateListener&) = delete;
    ~LateUpdateListener() { UnregisterTry(); }

    bool IsRegistered() const { return _wasRegistered; }
    void RegisterTry(ILateUpdateBehaviour* behaviour);
    void UnregisterTry();

    UpdateAction onInvoked;

  private:
    friend class ListenerInvokeStep<LateUpdateListener>;
    void Invoke();

    ListenerInvokeStep<LateUpdateListener> _invokeStep;
    bool _wasRegistered = false;
    platform::InterfaceRef<ILateUpdateBehaviour> _behaviour;
};

}  // namespace varnel
