#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

class LevelFlowDataSet;
class QVPlayerDataSet;

// Measures how far the player has come along the level course, each frame while entered, by the
// method the playing state chose.
class QVLevelFlowLevelCourseHandling final
    : public platform::Cloneable<QVLevelFlowLevelCourseHandling, varnel::MonoStateComponent> {
  public:
    void OnUpdate();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    platform::InterfaceRef<varnel::IMainBehaviour> _player;
    bool _subscribed = false;
};

// Halfway along a long level the player leaves its host and, unless the level rules it out, its
// hosts are left automatically from then on; once per entry.
class QVLevelFlowHalfwayKillHostAndExhaleTimerEnabler final
    : public platform::Cloneable<QVLevelFlowHalfwayKillHostAndExhaleTimerEnabler,
                                 varnel::MonoStateComponent> {
  public:
    static constexpr float kHalfway = 0.5f;
    // The rule needs more normal enemies than this.
    static constexpr int kMinimumNormalEnemies = 8;

    void OnHighestTravelledCoursePercentageChanged(varnel::IMainBehaviour* main, float old, float now);

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void Unsubscribe();

    bool _isRegistered = false;
};

struct QVLevelFlowKillHostOnOccupyIfLastHostAuthored {
    platform::Ref<varnel::EventSignalContainer> _forceKillHost;
};

// A host entered when no target is left on an ordinary level is left again at once.
class QVLevelFlowKillHostOnOccupyIfLastHost final
    : public platform::Cloneable<QVLevelFlowKillHostOnOccupyIfLastHost, varnel::MonoStateComponent>,
      public QVLevelFlowKillHostOnOccupyIfLastHostAuthored {
  public:
    QVLevelFlowKillHostOnOccupyIfLastHost() = default;
    QVLevelFlowKillHostOnOccupyIfLastHost(const QVLevelFlowKillHostOnOccupyIfLastHost& o)
        : Cloneable(o), QVLevelFlowKillHostOnOccupyIfLastHostAuthored(o) {}

    void OnInsideHost(varnel::IMainBehaviour* player);

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    platform::InterfaceRef<varnel::IMainBehaviour> _player;
};

struct QVLevelUIKillHostButtonUIHandlerAuthored {
    platform::Ref<varnel::EventSignalContainer> _requestShowKillHostButton;
};

// Keeps the kill-host button and its countdown ring in step with the player's data.
class QVLevelUIKillHostButtonUIHandler final
    : public platform::Cloneable<QVLevelUIKillHostButtonUIHandler, varnel::MonoStateComponent>,
      public QVLevelUIKillHostButtonUIHandlerAuthored {
  public:
    QVLevelUIKillHostButtonUIHandler() = default;
    QVLevelUIKillHostButtonUIHandler(const QVLevelUIKillHostButtonUIHandler& o)
        : Cloneable(o), QVLevelUIKillHostButtonUIHandlerAuthored(o) {}

    void OnHostCanBeKilledWillinglyChanged(varnel::IMainBehaviour* player, bool old, bool now);
    void OnAutoKillHostTimerEnabledChanged(varnel::IMainBehaviour* player, bool old, bool now);
    void OnRequestShowKillHostButton();
    void OnUpdateTimerVisuals();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    QVPlayerDataSet* PlayerData() const;
    LevelFlowDataSet* FlowData() const;
    void ShowButton(bool show);
    void SetTimerVisuals(bool on);

    platform::InterfaceRef<varnel::IMainBehaviour> _player;
    bool _timerSubscribed = false;
};

}  // namespace qv
