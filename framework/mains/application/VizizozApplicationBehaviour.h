#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/foundation/singletons/NonPersistentSingleton.h"
#include "framework/mains/BehaviourSet.h"
#include "framework/mains/keys/ActionKey.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/IVariable.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class IGameObjectPoolKeeper;
class IScriptableObjectPool;
class boolCVK;

// What the application-phase controller calls on a registered behaviour.
class IVizizozApplicationBehaviour {
  public:
    PLATFORM_INTERFACE(IVizizozApplicationBehaviour);
    virtual ~IVizizozApplicationBehaviour() = default;
    virtual void Configure(IScriptableObjectPool* soPool, IGameObjectPoolKeeper* goPool) = 0;
    virtual void OnApplicationFirstTimeRun() = 0;
    // True when the phase is replayed to a late-comer, false when it happens now.
    virtual void OnApplicationInjected(bool wasInjected) = 0;
    virtual void OnApplicationPrepare(bool wasPrepared) = 0;
};

// Base of the scripts that act at the application phases; registers itself when it starts.
class VizizozApplicationBehaviour : public platform::Behaviour, public IVizizozApplicationBehaviour {
  public:
    void Configure(IScriptableObjectPool* soPool, IGameObjectPoolKeeper* goPool) override {
        SOPool = soPool;
        GOPool = goPool;
    }
    void OnApplicationFirstTimeRun() override {}
    void OnApplicationInjected(bool wasInjected) override {
        (void)wasInjected;
        _isInjected = true;
    }
    void OnApplicationPrepare(bool wasPrepared) override { (void)wasPrepared; }

    void Start() override;
    void OnApplicationQuit() override { _applicationQuitting = true; }
    void OnDestroy() override;

    IGameObjectPoolKeeper* GOPool = nullptr;
    IScriptableObjectPool* SOPool = nullptr;

  protected:
    VizizozApplicationBehaviour() = default;
    VizizozApplicationBehaviour(const VizizozApplicationBehaviour& other) : platform::Behaviour(other) {}

    virtual void OnStart() {}
    // Destroyed while the application is not quitting.
    virtual void OnValidDestroy() {}

    bool _isInjected = false;
    bool _applicationQuitting = false;
};

// Scene singleton that hands the application phases to every registered behaviour, replaying
// the phases already reached to a behaviour that registers late.
class VizizozApplicationBehaviourController
    : public platform::Cloneable<VizizozApplicationBehaviourController,
                                 NonPersistentSingleton<VizizozApplicationBehaviourController>>,
      public IActionKeyInvokable {
  public:
    static constexpr const char* kNoControllerError =
        "There is no VizizozApplicationBehaviourController in the scene!";

    // Adds the behaviour once; when the controller is ready, replays injected and prepared.
    static void Register(IVizizozApplicationBehaviour& behaviour);
    static void Unregister(IVizizozApplicationBehaviour& behaviour);
    static bool IsRegistered(const IVizizozApplicationBehaviour& behaviour);

    void Invoke(ActionKey<>& key) override;
    bool IsReady() const { return _isReady; }

    virtual void OnApplicationInjected(bool wasInjected);
    virtual void OnApplicationPrepare(bool wasPrepared);
    virtual void InvokeApplicationFirstTimeRun();

    // Authored.
    platform::Ref<ActionKey<>> _initializeKey;
    platform::Ref<BlackboardKey> _mainBBKey;
    platform::Ref<CustomVariableKey<bool>> _isApplicationInjectedCVK;
    platform::Ref<CustomVariableKey<bool>> _isApplicationPreparedCVK;
    platform::Ref<EventSignalContainer> _applicationInjected;
    platform::Ref<EventSignalContainer> _applicationFirstTimeRun;
    platform::Ref<EventSignalContainer> _applicationPrepared;
    // The process-wide pools handed to Configure.
    IScriptableObjectPool* _soPoolValue = nullptr;
    IGameObjectPoolKeeper* _goPoolValue = nullptr;

  protected:
    void OnInitialize() override;
    void OnValidDestroy() override;

  private:
    static BehaviourSet<IVizizozApplicationBehaviour>& Set();

    void ConfigureBehaviours();
    void Configure(IVizizozApplicationBehaviour& behaviour) const;
    // Takes the flags from the application blackboard; false when it is not registered.
    bool TakeFlags();
    void CatchUp();
    void OnInjectedEvent();
    void OnPreparedEvent() { OnApplicationPrepare(false); }
    void OnFirstTimeRunEvent() { InvokeApplicationFirstTimeRun(); }
    bool FlagOn(IVariable<bool>* flag) const { return flag && flag->Value(); }

    IVariable<bool>* _isApplicationInjected = nullptr;
    IVariable<bool>* _isApplicationPrepared = nullptr;
    bool _delayedInitialize = false;
    bool _isReady = false;
};

}  // namespace varnel
