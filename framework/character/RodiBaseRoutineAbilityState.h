#pragma once

#include "framework/character/RodiGeneralAbilityDataSet.h"
#include "framework/character/RodiMovementDataSet.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/InterfaceRef.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace varnel {

class ClipdeckPlayData;

struct RodiBaseRoutineAbilityStateAuthored {
    // Stop the ability main this long (scaled game time) after it finished.
    bool _autoStop = false;
    float _autoStopDelay = 1.0f;
};

// Runs an ability as a frame-stepped routine on its own child main: reports the end through the
// main's general ability data, puts the user's animation pivots back, and can stop its main a while
// after finishing. A cancel request stops the routine at once.
class RodiBaseRoutineAbilityState : public MonoStateComponent, public RodiBaseRoutineAbilityStateAuthored {
  public:
    RodiBaseRoutineAbilityState() = default;
    RodiBaseRoutineAbilityState(const RodiBaseRoutineAbilityState& o)
        : MonoStateComponent(o), RodiBaseRoutineAbilityStateAuthored(o) {}

    // None before the first entry and once the user is gone.
    IMainBehaviour* CurrentAbilityUser() const { return _user.Get(); }
    platform::Rigidbody* Rigidbody() const;
    platform::Transform* MoveTransform() const;

  protected:
    // Runs once per run, at its finish, its cancel or a stop from outside; overrides call the base.
    virtual void OnFinishOrCancelAbility() {}
    virtual void BeforeStartAbilityRoutine() = 0;
    // The ability itself.
    virtual platform::Routine AbilityDefinitionRoutine() = 0;

    // Moves the user's pivots for an animation about to play.
    void HandleAnimPlayPivotOffsets(const ClipdeckPlayData* playData);
    RodiGeneralAbilityDataSet* GeneralAbilityData() const { return _generalAbilityData; }

    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    platform::Routine Run();
    void OnRequestCancelAbility(IMainBehaviour* ability);
    void SetPreviousPivotOffsets();
    void EndRun();
    void StopRoutines();
    bool IsRoutineRunning(platform::RoutineHandle handle) const;
    void StopMain();

    // The ability main's own data set: it lives as long as this state's main.
    RodiGeneralAbilityDataSet* _generalAbilityData = nullptr;
    // The user's; read only while the user lives.
    RodiMovementDataSet* _movementData = nullptr;
    platform::InterfaceRef<IMainBehaviour> _user;
    platform::RoutineHandle _routine;
    platform::RoutineHandle _innerRoutine;
    bool _finishedOrCancelled = false;
};

}  // namespace varnel
