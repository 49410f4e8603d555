#pragma once

#include <vector>

#include "framework/states/MonoStateComponent.h"
#include "game/abilities/props/OccupiableProps.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/core/Ref.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct CannonDataSetAuthored {
    platform::Ref<platform::AnimationDeck> _clipdeck;
    platform::Ref<platform::ClipTransition> _firingAnimation;
    platform::Ref<platform::Template> _explosionFx;
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Ref<platform::AudioClip> _fireSound;
    platform::Ref<platform::SceneObject> _tapVisual;
    platform::Ref<platform::SceneObject> _cannonCanvas;
    platform::Ref<platform::Transform> _cannonHeadTransform;
    platform::Ref<platform::Transform> _cannonAimTransform;
    platform::Ref<platform::Transform> _landingTarget;
    float _launchForce = 0.0f;
    float _gravity = -9.81f;
    float _height = 1.0f;
    platform::Ref<platform::Template> _launchDisablePrefab;
    std::vector<platform::Ref<platform::MeshRenderer>> CannonMeshes;
    platform::Ref<platform::Material> OccupiedMaterial;
    platform::Ref<platform::Button> LaunchButton;
};

// The cannon's authored references and flight constants.
class CannonDataSet : public varnel::MBDataSet<CannonDataSet>, public CannonDataSetAuthored {
  public:
    CannonDataSet() = default;
    CannonDataSet(const CannonDataSet& o) : MBDataSet(o), CannonDataSetAuthored(o) {}

    platform::AnimationDeck* Clipdeck() const { return _clipdeck.Get(); }
    platform::ClipTransition* FiringAnimation() const { return _firingAnimation.Get(); }
    platform::Template* ExplosionFx() const { return _explosionFx.Get(); }
    platform::AudioSource* AudioSource() const { return _audioSource.Get(); }
    platform::AudioClip* FireSound() const { return _fireSound.Get(); }
    platform::SceneObject* TapVisual() const { return _tapVisual.Get(); }
    platform::SceneObject* CannonCanvas() const { return _cannonCanvas.Get(); }
    platform::Transform* CannonHeadTransform() const { return _cannonHeadTransform.Get(); }
    platform::Transform* CannonAimTransform() const { return _cannonAimTransform.Get(); }
    platform::Transform* LandingTarget() const { return _landingTarget.Get(); }
    float LaunchForce() const { return _launchForce; }
    float Gravity() const { return _gravity; }
    float Height() const { return _height; }
    platform::Template* LaunchDisablePrefab() const { return _launchDisablePrefab.Get(); }
};

struct CannonManifestAuthored {
    CannonDataSet _cannonData;
    AgentConditionData _agentConditionData;
    AgentTargetableDataSet _targetableData;
    varnel::RodiMovementDataSet _movementData;
    HostAttributes _attributes;
};

class CannonManifest : public platform::Cloneable<CannonManifest, varnel::MBDataSetManifest>,
                       public CannonManifestAuthored {
  public:
    CannonManifest() = default;
    CannonManifest(const CannonManifest& o) : Cloneable(o), CannonManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override;
};

// Targetable and waiting, its canvas hidden.
class CannonNotOccupiedState
    : public platform::Cloneable<CannonNotOccupiedState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;

  private:
    AgentTargetableDataSet* _targetableData = nullptr;
    CannonDataSet* _cannonData = nullptr;
};

struct QVOwnGravityAuthored {
    // World units per second squared along world up.
    float gravity = -9.81f;
};

// Pulls its rigid body by its own gravity, with the body's engine gravity off, until the body
// touches something: a flight that leaves the world's gravity as it is.
class QVOwnGravity : public platform::Cloneable<QVOwnGravity>,
                     public QVOwnGravityAuthored,
                     public platform::IContactHandler {
  public:
    QVOwnGravity() = default;
    QVOwnGravity(const QVOwnGravity& o) : Cloneable(o), QVOwnGravityAuthored(o) {}
    // Starts a flight of the body under `value`.
    void Begin(platform::Rigidbody& body, float value);
    bool IsFlying() const { return _flying; }
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;

  private:
    platform::Ref<platform::Rigidbody> _body;
    bool _flying = false;
};

// Occupied: the player waits in the barrel for the launch button.
class CannonOccupiedState : public platform::Cloneable<CannonOccupiedState, varnel::MonoStateComponent> {
  public:
    void OnLaunchButtonClicked();
    void Launch();
    // Up to an apex `_height` above the player (or the landing target's height when that is
    // higher) and down onto the landing target.
    platform::Vector3 CalculateLaunchVelocity() const;
    // The head sweep between yaws of 30 and -30 degrees.
    void PlayT1();
    void PlayT2();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    platform::Ref<platform::StateDrivenCamera> _stateDrivenCamera;
    platform::Ref<platform::Animator> _animator;
    AgentConditionData* _agentConditionData = nullptr;
    CannonDataSet* _cannonData = nullptr;
    platform::InterfaceRef<varnel::IMainBehaviour> _playerMain;
    platform::Ref<platform::Rigidbody> _playerRb;
};

}  // namespace qv
