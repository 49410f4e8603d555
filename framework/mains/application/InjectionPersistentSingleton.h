#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/foundation/singletons/PersistentSingleton.h"
#include "framework/variables/FloatCVK.h"

namespace varnel {

// A persistent singleton whose initialisation is split by the application's injection: one created
// after the injection is initialised as injected at once, one created before gets the non-injected
// step first and the injected step when the injection signal is raised.
template <class T>
class InjectionPersistentSingleton : public PersistentSingleton<T> {
  public:
    bool IsInjected() const { return _isInjected; }

    // Authored: the global flag that says the application has been injected, and its signal.
    VarField<boolCVK, bool> _isApplicationInjected;
    platform::Ref<EventSignalContainer> _applicationInjected;

  protected:
    InjectionPersistentSingleton() = default;
    InjectionPersistentSingleton(const InjectionPersistentSingleton& other)
        : PersistentSingleton<T>(other),
          _isApplicationInjected(other._isApplicationInjected),
          _applicationInjected(other._applicationInjected) {}

    void OnInitialize() final {
        PersistentSingleton<T>::OnInitialize();
        if (EventSignalContainer* signal = _applicationInjected.Get()) signal->Register(Handler());
        const varnel::BlackboardKey* flagBlackboard = _isApplicationInjected.BlackboardKey.Get();
        if (flagBlackboard && GlobalBlackboardKeeper::Contains(*flagBlackboard)) {
            _isApplicationInjected.Get(nullptr);
            if (_isApplicationInjected.Value()) {
                OnApplicationInjected();
                return;
            }
        }
        OnInitializeNonInjected();
    }
    void OnInstanceDestroyed() final {
        PersistentSingleton<T>::OnInstanceDestroyed();
        if (EventSignalContainer* signal = _applicationInjected.Get()) signal->Unregister(Handler());
        if (_isApplicationInjected.Value()) {
            OnInstanceDestroyedInjected();
        } else {
            OnInstanceDestroyedNonInjected();
        }
    }

    virtual void OnInitializeInjected() {}
    virtual void OnInitializeNonInjected() {}
    virtual void OnInstanceDestroyedInjected() {}
    virtual void OnInstanceDestroyedNonInjected() {}

  private:
    EventAction Handler() {
        return EventAction::Bind<&InjectionPersistentSingleton::OnApplicationInjected>(*this);
    }

    // Runs at initialisation when already injected, and on every raise of the signal afterwards.
    void OnApplicationInjected() {
        _isApplicationInjected.Get(nullptr);
        _isInjected = true;
        OnInitializeInjected();
    }

    bool _isInjected = false;
};

}  // namespace varnel
