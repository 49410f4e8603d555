/*
 * Declares a base for effects that last as long as an animation window, plus one effect for turn
 * speed and one for particles. The base owns the window handlers, the phase and the update
 * subscription, and calls virtual hooks at each step, so a derived class overrides just the steps
 * it needs. Windows are looked up on entry and released on exit. Copies take the authored settings
 * and begin with no effect running.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/character/animation/RodiAnimationMomentState.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector2.h"
#include "platform/objects/Cloneable.h"
#include "platform/particles/ParticleSystem.h"

namespace varnel {

enum class FXState { Appearing = 0, Staying = 1, Disappearing = 2 };

struct BaseRodiMomentWindowEffectStateAuthored {
    platform::Ref<RodiAnimationMomentState> _momentState;
    // The listed windows share one effect and one phase; they do not run an effect each.
    std::vector<std::string> _windowIDs;
};

// Runs an effect through appear, stay and disappear phases during its windows: a window's start
// (re)enters Appearing, its end moves a running effect to Disappearing, the decide hooks advance
// the phases.
class BaseRodiMomentWindowEffectState : public MonoStateComponent,
                                        public BaseRodiMomentWindowEffectStateAuthored {
  public:
    BaseRodiMomentWindowEffectState() = default;
    // Window pointers and the update subscription stay behind, so the copy hooks itself up on its
    // own entry.
    BaseRodiMomentWindowEffectState(const BaseRodiMomentWindowEffectState& o)
        : MonoStateComponent(o), BaseRodiMomentWindowEffectStateAuthored(o) {}

    // The window that started last. It is null before the first start and is not reset when the
    // window or the effect ends.
    MomentWindow* ActiveWindow() const { return _activeWindow; }
    bool IsEffectOnGoing() const { return _isEffectOnGoing; }
    // Meaningful while IsEffectOnGoing() is true; afterwards it keeps the last phase.
    FXState EffectState() const { return _effectState; }
    const std::vector<MomentWindow*>& Windows() const { return _windows; }
    // The argument is not looked at: the end of one listed window stops the effect even if another
    // is still open.
    void BeginStopFX(MomentWindow& window);
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    // Called once for each effect that began, both after a normal disappearance and when exit cuts
    // the effect short. Undo here what OnBeginStartFX or the updates changed.
    virtual void OnFinalizeCurrentFX() {}
    // Not called when a start merely restarts a running effect.
    virtual void OnBeginStartFX() {}
    virtual void OnBeginStopFX() {}
    virtual void UpdateDisappear() {}
    // Asked after UpdateDisappear on each disappearing tick. The default ends the effect on the
    // first of them; override it for an effect that needs time to fade.
    virtual bool DecideEffectDisappeared() { return true; }
    virtual void UpdateAppearing() {}
    // Asked after UpdateAppearing; the default makes the appearing phase last a single tick.
    virtual bool DecideEffectAppeared() { return true; }
    virtual void UpdateStaying() {}

    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnWindowStart(MomentWindow& window);
    void BeginStartFX();
    void UpdateFX();
    void FinalizeCurrentFX();

    // Points into the moment state's own list of windows and is filled between entry and exit.
    std::vector<MomentWindow*> _windows;
    bool _isEffectOnGoing = false;
    FXState _effectState = FXState::Appearing;
    MomentWindow* _activeWindow = nullptr;
    platform::InterfaceRef<IUpdateBehaviour> _subscribedUpdate;
};

struct RodiMomentWindowCanRotateStateAuthored {
    KespDataSetGetter<RodiNumericAttributeDataSet> _turnSpeed;
    platform::AnimationCurve _curve;
    // x at curve value 0, y at curve value 1.
    platform::Vector2 _range;
};

// Shapes the turn speed over its windows and gives back the entered value when the effect ends.
class RodiMomentWindowCanRotateState
    : public platform::Cloneable<RodiMomentWindowCanRotateState, BaseRodiMomentWindowEffectState>,
      public RodiMomentWindowCanRotateStateAuthored {
  public:
    RodiMomentWindowCanRotateState() = default;
    RodiMomentWindowCanRotateState(const RodiMomentWindowCanRotateState& o)
        : Cloneable(o), RodiMomentWindowCanRotateStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void UpdateStaying() override;
    void OnFinalizeCurrentFX() override;

  private:
    // The current turn speed at state entry, or 0 when the main had no such data set then.
    float _enteredValue = 0.0f;
};

struct RodiMomentWindowParticleEffectStateAuthored {
    platform::Ref<platform::ParticleSystem> _particleSystem;
};

// Plays its particles at a window's start; the effect ends once they have stopped by themselves.
class RodiMomentWindowParticleEffectState
    : public platform::Cloneable<RodiMomentWindowParticleEffectState, BaseRodiMomentWindowEffectState>,
      public RodiMomentWindowParticleEffectStateAuthored {
  public:
    RodiMomentWindowParticleEffectState() = default;
    RodiMomentWindowParticleEffectState(const RodiMomentWindowParticleEffectState& o)
        : Cloneable(o), RodiMomentWindowParticleEffectStateAuthored(o) {}
    // Has to call the base version as well, which remaps the moment state reference.
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBeginStartFX() override;
    bool DecideEffectDisappeared() override;
    void OnFinalizeCurrentFX() override;
};

}  // namespace varnel
