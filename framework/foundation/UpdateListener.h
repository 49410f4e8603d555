#pragma once

#include <string>

#include "framework/foundation/UpdateBehaviours.h"
#include "framework/mains/IConfiguredUpdateBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/objects/Ref.h"

namespace varnel {

// A source held by a listener: when the source is an engine object, a destroyed one reads as none.
template <class I>
class WatchedSource {
  public:
    WatchedSource() = default;
    WatchedSource(I* source) : _source(source), _watch(dynamic_cast<platform::Object*>(source)) {
        _isObject = static_cast<bool>(_watch);
    }
    I* Get() const { return !_isObject || _watch ? _source : nullptr; }

  private:
    I* _source = nullptr;
    platform::Ref<platform::Object> _watch;
    bool _isObject = false;
};

// Binds one handler of its owner to an update source, or to a configured update handler under an
// update tag, and remembers whether it is registered so the owner can register on entry and
// unregister on exit without double subscriptions.
class UpdateListener {
  public:
    UpdateListener() = default;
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
    void Invoke();
    UpdateAction InvokeStep() { return UpdateAction::Bind<&UpdateListener::Invoke>(*this); }

    bool _wasRegistered = false;
    WatchedSource<IUpdateBehaviour> _behaviour;
    WatchedSource<IConfiguredUpdateBehaviour> _updateHandler;
    bool _registeredWithUpdateHandler = false;
    std::string _registeredUpdateID;
    WatchedSource<IConfiguredUpdateBehaviour> _defaultUpdateHandler;
    std::string _defaultUpdateName;
    platform::Ref<GenericKey> _defaultUpdateKey;
};

class FixedUpdateListener {
  public:
    FixedUpdateListener() = default;
    FixedUpdateListener(const FixedUpdateListener&) {}
    FixedUpdateListener& operator=(const FixedUpdateListener&) = delete;
    ~FixedUpdateListener() { UnregisterTry(); }

    bool IsRegistered() const { return _wasRegistered; }
    void RegisterTry(IFixedUpdateBehaviour* behaviour);
    void UnregisterTry();

    platform::Event<> onInvoked;

  private:
    void Invoke();

    bool _wasRegistered = false;
    WatchedSource<IFixedUpdateBehaviour> _behaviour;
};

class LateUpdateListener {
  public:
    LateUpdateListener() = default;
    LateUpdateListener(const LateUpdateListener& other) : onInvoked(other.onInvoked) {}
    LateUpdateListener& operator=(const LateUpdateListener&) = delete;
    ~LateUpdateListener() { UnregisterTry(); }

    bool IsRegistered() const { return _wasRegistered; }
    void RegisterTry(ILateUpdateBehaviour* behaviour);
    void UnregisterTry();

    UpdateAction onInvoked;

  private:
    void Invoke();

    bool _wasRegistered = false;
    WatchedSource<ILateUpdateBehaviour> _behaviour;
};

}  // namespace varnel
