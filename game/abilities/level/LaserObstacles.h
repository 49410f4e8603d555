#pragma once

#include <vector>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/events/RodiEventField.h"
#include "framework/mains/datasets/KespDataSetFields.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/MonoStateComponent.h"
#include "game/agents/AgentPerceptionData.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"

namespace qv {

struct LaserObstacleDataSetAuthored {
    // Not read by the obstacle components.
    platform::Ref<platform::Transform> _moveTransform;
    // Layers that stop, and are hit by, the beams.
    platform::LayerMask _blockLayerMask;
    // Seconds on, then off, in each cycle.
    float _laserIntervalTime = 0.0f;
    float _laserDisableIntervalTime = 0.0f;
    // Least seconds between two hits of one obstacle.
    float _laserDamageCooldown = 0.0f;
    // Rate of the width fade, per second, as an interpolation factor.
    float LaserDissolveSpeed = 0.0f;
    platform::Ref<platform::AudioSource> AudioSource;
    platform::Ref<platform::AudioClip> ElectrocuteSoundClip;
    platform::Ref<platform::AudioClip> ElectricitySoundClip;
    // Its direct children are the beam points.
    platform::Ref<platform::SceneObject> _laserPointsGO;
    float _detectTime = 0.0f;
};

// What a laser obstacle's beams are made of and how they switch and hurt.
class LaserObstacleDataSet : public varnel::MBDataSet<LaserObstacleDataSet>,
                             public LaserObstacleDataSetAuthored {
  public:
    LaserObstacleDataSet() = default;
    LaserObstacleDataSet(const LaserObstacleDataSet& o) : MBDataSet(o), LaserObstacleDataSetAuthored(o) {}

    platform::Transform* MoveTransform() const { return _moveTransform.Get(); }
    platform::LayerMask BlockLayerMask() const { return _blockLayerMask; }
    float LaserIntervalTime() const { return _laserIntervalTime; }
    float LaserDisableIntervalTime() const { return _laserDisableIntervalTime; }
    float LaserDamageCooldown() const { return _laserDamageCooldown; }
    platform::SceneObject* LaserPointsGO() const { return _laserPointsGO.Get(); }
    float DetectTime() const { return _detectTime; }
    void SetDetectTime(float value) { _detectTime = value; }
    void RemapRefs(const platform::RefMap& map);
};

struct LaserObstacleManifestAuthored {
    LaserObstacleDataSet _laserObstacleDataSet;
    varnel::RodiNumericAttributeDataSet _power;
    AgentTargetingDataSet _agentTargetingDataSet;
    AgentTargetableDataSet _agentTargetableDataSet;
};

// Gives an obstacle main its beams, a power and tag filters like an agent's.
class LaserObstacleManifest : public platform::Cloneable<LaserObstacleManifest, varnel::MBDataSetManifest>,
                              public LaserObstacleManifestAuthored {
  public:
    LaserObstacleManifest() = default;
    LaserObstacleManifest(const LaserObstacleManifest& o) : Cloneable(o), LaserObstacleManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
    void RemapRefs(const platform::RefMap& map) override;
};

// One beam: its point, its line and the line's full width.
struct LaserPoint {
    platform::Ref<platform::Transform> Transform;
    platform::Ref<platform::LineRenderer> LineRenderer;
    float LineWidth = 0.0f;
};

namespace detail {
// The beam points of an obstacle and the drawing every kind shares.
class LaserBeams {
  public:
    // One point per direct child of the points object, in child order; a child without a line is
    // skipped with an error.
    void SetUp(const LaserObstacleDataSet& data, const platform::Object* context);
    // Casts and draws every beam; returns the main hit by each beam, in order, through `onMain`.
    template <class OnMain>
    void Cast(const LaserObstacleDataSet& data, float range, OnMain&& onMain);
    // Keeps the last lines and narrows them toward 0.
    void Fade(const LaserObstacleDataSet& data);

    std::vector<LaserPoint> LaserPointsList;

  private:
    varnel::IMainBehaviour* CastOne(LaserPoint& point, const LaserObstacleDataSet& data, float range);
};

template <class OnMain>
void LaserBeams::Cast(const LaserObstacleDataSet& data, float range, OnMain&& onMain) {
    for (LaserPoint& point : LaserPointsList)
        if (varnel::IMainBehaviour* main = CastOne(point, data, range)) onMain(*main);
}
}  // namespace detail

struct LaserObstacleCastingAuthored {
    platform::Ref<varnel::MainToMainEventSignalContainer> _physicalHitEvent;
    // Restarts the on/off cycle.
    platform::Ref<varnel::EventSignalContainer> _enableLaserEvent;
    platform::Ref<varnel::EventSignalContainer> _electrocuteFeedbackEvent;
    // The disable given to a main in a beam.
    platform::Ref<platform::Template> DisablePrefab;
};

// The damaging obstacle: beams on and off on a timer; a main in a beam is disabled and hit, at
// most once per damage cooldown of the obstacle.
class LaserObstacleCasting : public platform::Cloneable<LaserObstacleCasting, varnel::MonoStateComponent>,
                             public LaserObstacleCastingAuthored {
  public:
    LaserObstacleCasting() = default;
    LaserObstacleCasting(const LaserObstacleCasting& o) : Cloneable(o), LaserObstacleCastingAuthored(o) {}

    void OnEnableLaserRequest();
    bool CanCastLaser() const { return _canCastLaser; }
    const std::vector<LaserPoint>& LaserPointsList() const { return _beams.LaserPointsList; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    platform::Routine LaserCastTimer();
    void OnUpdate();
    void Hit(varnel::IMainBehaviour& main);

    LaserObstacleDataSet* _laserObstacleDataSet = nullptr;
    detail::LaserBeams _beams;
    float _nextDamageTime = 0.0f;
    bool _canCastLaser = false;
    bool _follows = false;
};

struct BaseLaserObstacleCastingAuthored {
    // Raised with the main in a beam.
    varnel::RodiEventField<varnel::IMainBehaviour*> _onLaserHit;
    bool _enabledAtEnter = false;
    varnel::KespDataSetGetter<LaserObstacleDataSet> _laserObstacleDataSet;
};

// The event-sending obstacle: beams as the enter left them, at most 200 units long; a main in a
// beam is reported, at most once per damage cooldown.
class BaseLaserObstacleCasting : public varnel::MonoStateComponent, public BaseLaserObstacleCastingAuthored {
  public:
    bool CanCastLaser() const { return _canCastLaser; }
    const std::vector<LaserPoint>& LaserPointsList() const { return _beams.LaserPointsList; }

  protected:
    BaseLaserObstacleCasting() = default;
    BaseLaserObstacleCasting(const BaseLaserObstacleCasting& o)
        : MonoStateComponent(o), BaseLaserObstacleCastingAuthored(o) {}

    virtual void OnLaserHitMain(varnel::IMainBehaviour* main) { (void)main; }
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    detail::LaserBeams _beams;
    float _nextDamageTime = 0.0f;
    bool _canCastLaser = false;
    bool _follows = false;
};

struct EventSenderLaserObstacleCastingAuthored {
    // Raised when the main in a beam is the player.
    platform::Ref<varnel::EventSignalContainer> _event;
};

class EventSenderLaserObstacleCasting
    : public platform::Cloneable<EventSenderLaserObstacleCasting, BaseLaserObstacleCasting>,
      public EventSenderLaserObstacleCastingAuthored {
  public:
    EventSenderLaserObstacleCasting() = default;
    EventSenderLaserObstacleCasting(const EventSenderLaserObstacleCasting& o)
        : Cloneable(o), EventSenderLaserObstacleCastingAuthored(o) {}

  protected:
    void OnLaserHitMain(varnel::IMainBehaviour* main) override;
};

}  // namespace qv
