#pragma once

#include "framework/foundation/pools/GOPoolMember.h"
#include "platform/core/Ref.h"
#include "platform/core/Type.h"
#include "platform/objects/Behaviour.h"

namespace varnel {

class IGameObjectPoolKeeper;
class IScriptableObjectPool;

// What the game-mode controller calls on a registered behaviour; the bool of a phase hook is true
// for a replay to a late-comer and false for a live broadcast.
class IVizizozGameModeBehaviour {
  public:
    PLATFORM_INTERFACE(IVizizozGameModeBehaviour);
    virtual ~IVizizozGameModeBehaviour() = default;
    virtual bool IsGameModeWin() const = 0;
    virtual void SetIsGameModeWin(bool value) = 0;
    virtual void Configure(IScriptableObjectPool* soPool, IGameObjectPoolKeeper* goPool) = 0;
    virtual void OnGameModeInjected(bool wasInjected) = 0;
    virtual void OnGameModeInitialize(bool wasInitialized) = 0;
    virtual void OnGameModeGreet(bool wasGreet) = 0;
    virtual void OnGameModeStart(bool wasRunning) = 0;
    virtual void OnGameModeStopped(bool wasStopped) = 0;
    virtual void OnGameModeContinue() = 0;
    virtual void OnGameModeEnding(bool wasEnding) = 0;
    virtual void OnGameModeEnd(bool wasEnded) = 0;
    virtual void OnGameModeFinalize(bool wasFinalized) = 0;
};

// What an author sets on a game-mode script; a copy carries all of it and none of the run-time state.
struct VizizozGameModeBehaviourAuthored {
    bool _pooled = false;
    platform::Ref<GOPoolMember> _poolMember;
    bool _canDebug = false;
};

// Base of the scripts that act at the game-mode phases.
class VizizozGameModeBehaviour : public platform::Behaviour,
                                 public VizizozGameModeBehaviourAuthored,
                                 public IVizizozGameModeBehaviour {
  public:
    bool IsGameModeWin() const override { return _isGameModeWin; }
    void SetIsGameModeWin(bool value) override { _isGameModeWin = value; }
    void Configure(IScriptableObjectPool* soPool, IGameObjectPoolKeeper* goPool) override {
        SOPool = soPool;
        GOPool = goPool;
    }
    void OnGameModeInjected(bool wasInjected) override { (void)wasInjected; }
    void OnGameModeInitialize(bool wasInitialized) override { (void)wasInitialized; }
    void OnGameModeGreet(bool wasGreet) override { (void)wasGreet; }
    void OnGameModeStart(bool wasRunning) override {
        (void)wasRunning;
        _isGameModeRunning = true;
    }
    void OnGameModeStopped(bool wasStopped) override { (void)wasStopped; }
    void OnGameModeContinue() override {}
    void OnGameModeEnding(bool wasEnding) override { (void)wasEnding; }
    void OnGameModeEnd(bool wasEnded) override {
        (void)wasEnded;
        _isGameModeRunning = false;
    }
    void OnGameModeFinalize(bool wasFinalized) override { (void)wasFinalized; }

    GOPoolMember* PoolMember() const { return _poolMember.Get(); }
    bool CanDebug() const { return _canDebug; }
    bool IsGameModeRunning() const { return _isGameModeRunning; }
    // The membership is registered with a pool and its object is not handed out.
    bool IsInPool() const;

    // Registers with the game-mode controller (catch-up calls follow), then OnStart.
    void Start() override;
    void OnEnable() override { OnEnabled(); }
    void OnDisable() override { OnDisabled(); }
    // Unregisters, then OnValidDestroy, also while the application quits.
    void OnDestroy() override;

    IGameObjectPoolKeeper* GOPool = nullptr;
    IScriptableObjectPool* SOPool = nullptr;

  protected:
    VizizozGameModeBehaviour() = default;
    VizizozGameModeBehaviour(const VizizozGameModeBehaviour& other)
        : platform::Behaviour(other), VizizozGameModeBehaviourAuthored(other) {}

    virtual void OnStart() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnValidDestroy() {}
    virtual void OnRetrievedFromPool() {}
    virtual void OnReturnPool() {}
    // Never called by the framework.
    virtual void OnBeforeLoad(bool wasFinalized) { (void)wasFinalized; }

    bool _isGameModeRunning = false;
    bool _isRegisteredToController = false;

  private:
    void ReturnedToPool() { OnReturnPool(); }
    void RetrievedFromPool() { OnRetrievedFromPool(); }

    bool _isGameModeWin = false;
};

}  // namespace varnel
