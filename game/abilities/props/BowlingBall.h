/*
 * Holds the data, manifest and states of a bowling ball that can be occupied and rolled. Authored
 * values sit in plain structs which the classes inherit, so a copy constructor can pass them on as
 * a whole. The occupied and impact states leave their runtime fields out of their copy
 * constructors, so a clone starts fresh and finds its data when it is entered.
 */
#pragma once

#include <vector>

#include "framework/detection/contacts/CollisionDetectors.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/states/MonoStateComponent.h"
#include "game/abilities/props/OccupiableProps.h"
#include "game/agents/AgentData.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/rendering/Renderer.h"

namespace qv {

struct BowlingBallDataSetAuthored {
    platform::Ref<platform::SceneObject> _canvas;
    platform::Ref<platform::SceneObject> _text;
    // Scales the move vector in the occupied state's fixed update. At the default of 0 the stick
    // does not push the ball.
    float _moveForce = 0.0f;
    // The renderers that get the occupied material when the ball is entered.
    std::vector<platform::Ref<platform::MeshRenderer>> BowlingMesh;
    platform::Ref<platform::Material> OccupiedMaterial;
    platform::Ref<platform::SceneObject> _exitButton;
    // Declared beside the cannon's; nothing reads them.
    platform::Ref<platform::AnimationDeck> _clipdeck;
    platform::Ref<platform::ClipTransition> _firingAnimation;
    platform::Ref<platform::Template> _explosionFx;
    platform::Ref<platform::Template> _launchDisablePrefab;
};

// Found by type through the main object once the manifest has installed it. The occupied state
// reads its fields directly as well as through the getters.
class BowlingBallDataSet : public varnel::MBDataSet<BowlingBallDataSet>, public BowlingBallDataSetAuthored {
  public:
    BowlingBallDataSet() = default;
    BowlingBallDataSet(const BowlingBallDataSet& o) : MBDataSet(o), BowlingBallDataSetAuthored(o) {}
    platform::SceneObject* Canvas() const { return _canvas.Get(); }
    platform::SceneObject* Text() const { return _text.Get(); }
    float MoveForce() const { return _moveForce; }
    platform::SceneObject* ExitButton() const { return _exitButton.Get(); }
};

// The sets are held by value, so copying the manifest copies each starting set with it.
struct BowlingBallManifestAuthored {
    PhysicalHitInfoDataSet _physicalHitInfoData;
    BowlingBallDataSet _bowlingBallDataSet;
    AgentConditionData _agentConditionData;
    AgentTargetableDataSet _targetableData;
    varnel::RodiMovementDataSet _movementData;
    AgentPlayerInputData _agentPlayerInputData;
    AgentTargetingDataSet _agentTargetingData;
    // Installed through its own Install call, not through InstallData like the sets above.
    HostAttributes _attributes;
};

class BowlingBallManifest : public platform::Cloneable<BowlingBallManifest, varnel::MBDataSetManifest>,
                            public BowlingBallManifestAuthored {
  public:
    BowlingBallManifest() = default;
    BowlingBallManifest(const BowlingBallManifest& o) : Cloneable(o), BowlingBallManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
};

// Makes the ball targetable on entry. It has no exit step, so leaving this state does not clear
// the flag.
class BowlingBallNotOccupiedState
    : public platform::Cloneable<BowlingBallNotOccupiedState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;

  private:
    AgentTargetableDataSet* _targetableData = nullptr;
};

// Occupied: the joystick pushes the ball along the camera's ground plane.
class BowlingBallOccupiedState
    : public platform::Cloneable<BowlingBallOccupiedState, varnel::MonoStateComponent> {
  public:
    BowlingBallOccupiedState() = default;
    // Copies only the base. A clone therefore has null data pointers until it is entered, and
    // shows the text again on its own first occupation.
    BowlingBallOccupiedState(const BowlingBallOccupiedState& o) : Cloneable(o) {}
    platform::Vector3 MoveVector() const { return _moveVector; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
    void OnFixedUpdate();

    // The three data pointers are not owned. They are filled on entry and read without a null
    // check in the updates and on exit, so entry has to run first.
    BowlingBallDataSet* _bowlingBallData = nullptr;
    varnel::RodiMovementDataSet* _movementData = nullptr;
    AgentPlayerInputData* _agentPlayerInputData = nullptr;
    // Outlives exit on purpose of the check in entry: a second occupation of the same object finds
    // it true and leaves the text hidden.
    bool _occupiedOnce = false;
    // Written per frame and read per physics step, so several fixed updates between two frames
    // push with the same vector.
    platform::Vector3 _moveVector;
};

struct QVBowlingCollisionImpactDetectionStateAuthored {
    platform::Ref<varnel::CollisionDetector> _collisionDetector;
    platform::Ref<varnel::EventSignalContainer> _collisionEvent;
    // Time between two armings. At 0 the state arms again on each update, which still limits it to
    // one event per update.
    float _impactDelay = 0.0f;
};

// Raises its impact event for a collision at most once per impact delay.
class QVBowlingCollisionImpactDetectionState
    : public platform::Cloneable<QVBowlingCollisionImpactDetectionState, varnel::MonoStateComponent>,
      public QVBowlingCollisionImpactDetectionStateAuthored {
  public:
    QVBowlingCollisionImpactDetectionState() = default;
    // The clone gets the authored references and delay but starts unarmed.
    QVBowlingCollisionImpactDetectionState(const QVBowlingCollisionImpactDetectionState& o)
        : Cloneable(o), QVBowlingCollisionImpactDetectionStateAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();
    void OnAnyCollisionEnter(const platform::Collision& collision);

    // Set by OnUpdate and cleared by the collision that uses it.
    bool _canImpact = false;
    // Compared with Time::Time. Starting at 0 lets the first update arm the state.
    float _nextImpactTime = 0.0f;
};

}  // namespace qv
