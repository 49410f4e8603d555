#pragma once

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/InterfaceRef.h"
#include "platform/objects/Cloneable.h"

// Small parts that act when a game mode ends: they stop their main or give their object back.
namespace qv {

// While entered, stops its main when the game mode has ended.
class QVStopMainOnGameModeEndState
    : public platform::Cloneable<QVStopMainOnGameModeEndState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnGameModeEnded();
};

struct QVStopMainAfterTimeAuthored {
    float _timeToStop = 2.0f;
};

// Stops its main once more than _timeToStop seconds of scaled time have passed since its entry;
// leaving it before cancels the stop.
class QVStopMainAfterTime : public platform::Cloneable<QVStopMainAfterTime, varnel::MonoStateComponent>,
                            public QVStopMainAfterTimeAuthored {
  public:
    QVStopMainAfterTime() = default;
    QVStopMainAfterTime(const QVStopMainAfterTime& o) : Cloneable(o), QVStopMainAfterTimeAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
    float _startTime = 0.0f;
    platform::InterfaceRef<varnel::IUpdateBehaviour> _subscribed;
};

// Gives its own object back to its pool when the game mode is finalized.
class QVReturnPoolOnGameEnd
    : public platform::Cloneable<QVReturnPoolOnGameEnd, varnel::VizizozGameModeBehaviour> {
  public:
    void OnGameModeFinalize(bool wasFinalized) override;
};

}  // namespace qv
