#pragma once

#include <string>

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IConfiguredUpdateBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"

namespace varnel {

// What the three update listeners share: the plain registration with one source of their kind,
// remembered so the owner can register on entry and unregister on exit without double
// subscriptions. The invoke step it hands the source watches the listener's lifetime, so a
// broadcast under way skips a listener that an earlier subscriber deleted.
template <class Derived, class Source, void (Source::*AddToSource)(const UpdateAction&),
          void (Source::*RemoveFromSource)(const UpdateAction&)>
class SourceListener : public platform::LifetimeToken {
  public:
    bool IsRegistered() const { return _wasRegistered; }
    // A second source while registered is ignored: the first keeps the listener.
    void RegisterTry(Source* source) {
        if (_wasRegistered) return;
        if (!source) throw platform::ArgumentError("No update source to register with");
        _behaviour = source;
        (source->*AddToSource)(InvokeStep());
        _wasRegistered = true;
    }
    void UnregisterTry() {
        if (!_wasRegistered) return;
        if (Source* source = _behaviour.Get()) (source->*RemoveFromSource)(InvokeStep());
        _wasRegistered = false;
    }

  protected:
    SourceListener() = default;
    // A copy starts unregistered.
    SourceListener(const SourceListener&) : platform::LifetimeToken() {}
    SourceListener& operator=(const SourceListener&) = delete;
    // Leaves its source, so no source keeps a listener that is gone in its list.
    ~SourceListener() { UnregisterTry(); }

    UpdateAction InvokeStep() { return UpdateAction::Bind<&SourceListener::Invoke>(*this); }

    bool _wasRegistered = false;

  private:
    void Invoke() {
        if (_wasRegistered) static_cast<Derived&>(*this).InvokeHandler();
    }

    platform::InterfaceRef<Source> _behaviour;
};

// Binds one handler of its owner to an update source, or to a configured update handler under an
// update tag.
class UpdateListener : public SourceListener<UpdateListener, IUpdateBehaviour, &IUpdateBehaviour::AddOnUpdate,
                                             &IUpdateBehaviour::RemoveOnUpdate> {
  public:
    UpdateListener() = default;
    // A copy carries the handler and the defaults, unregistered.
    UpdateListener(const UpdateListener& other);
    ~UpdateListener() { UnregisterTry(); }

    void SetDefault(IConfiguredUpdateBehaviour* updateHandler, std::string updateName, GenericKey* key);
    void RegisterTryDefaults();
    void RegisterTry(IConfiguredUpdateBehaviour* updateHandler, const std::string& updateName,
                     GenericKey* key);
    void RegisterTry(IUpdateBehaviour* behaviour);
    void UnregisterTry();

    // The owner's handler; called only while registered.
    UpdateAction onInvoked;

  private:
    friend SourceListener;
    void InvokeHandler() {
        if (onInvoked) onInvoked.Invoke();
    }

    platform::InterfaceRef<IConfiguredUpdateBehaviour> _updateHandler;
    bool _registeredWithUpdateHandler = false;
    std::string _registeredUpdateID;
    platform::InterfaceRef<IConfiguredUpdateBehaviour> _defaultUpdateHandler;
    std::string _defaultUpdateName;
    platform::Ref<GenericKey> _defaultUpdateKey;
};

class FixedUpdateListener : public SourceListener<FixedUpdateListener, IFixedUpdateBehaviour,
                                                  &IFixedUpdateBehaviour::AddOnFixedUpdate,
                                                  &IFixedUpdateBehaviour::RemoveOnFixedUpdate> {
  public:
    // The owner's handlers, called while registered.
    platform::Event<>& onInvoked() { return _onInvoked; }

  private:
    friend SourceListener;
    void InvokeHandler() { _onInvoked.Raise(); }

    platform::Event<> _onInvoked;
};

class LateUpdateListener
    : public SourceListener<LateUpdateListener, ILateUpdateBehaviour, &ILateUpdateBehaviour::AddOnLateUpdate,
                            &ILateUpdateBehaviour::RemoveOnLateUpdate> {
  public:
    LateUpdateListener() = default;
    // A copy carries the handler, unregistered.
    LateUpdateListener(const LateUpdateListener& other) : SourceListener(other), onInvoked(other.onInvoked) {}

    // The owner's handler; called only while registered.
    UpdateAction onInvoked;

  private:
    friend SourceListener;
    void InvokeHandler() {
        if (onInvoked) onInvoked.Invoke();
    }
};

}  // namespace varnel
