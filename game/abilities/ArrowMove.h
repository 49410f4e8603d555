#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/EngineKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandler.h"
#include "platform/routines/Routine.h"

namespace varnel {
class GOPoolMember;
}

namespace qv {

struct ArrowMoveAuthored {
    platform::Ref<varnel::MainToMainEventSignalContainer> _physicalHitEvent;
    platform::Ref<varnel::GOPoolMember> _goPoolMember;
    // The body transform on a target's blackboard that arrows stick to.
    platform::Ref<varnel::TransformCVK> _targetedTransformCVK;
    platform::Ref<varnel::EventSignalContainer> _feedbackEvent;
    // Units per second.
    float MoveSpeed = 0.0f;
    // Filled in by the launcher; the arrow does not read it.
    float Damage = 0.0f;
    float HitForce = 0.0f;
    platform::Ref<platform::Template> BloodFX;
    // The solid collider, and the trigger that finds mains.
    platform::Ref<platform::Collider> physicCol;
    platform::Ref<platform::Collider> _collider;
    platform::Ref<platform::AudioSource> AudioSource;
    platform::Ref<platform::AudioClip> ArrowHitSound;
    // Seconds from its enabling to its return to the pool.
    float _returnPoolAfter = 0.0f;
};

// A pooled arrow or thorn in flight: flies to its target, or straight ahead without one; stops in the
// first main it enters (sticking to an enemy's body point) or sticks in the first surface it hits.
class ArrowMove final : public platform::Cloneable<ArrowMove, varnel::VizizozGameModeBehaviour>,
                        public ArrowMoveAuthored,
                        public platform::IContactHandler {
  public:
    ArrowMove() = default;
    ArrowMove(const ArrowMove& o) : Cloneable(o), ArrowMoveAuthored(o) {}

    varnel::IMainBehaviour* Owner() const { return _owner.Get(); }
    void SetOwner(varnel::IMainBehaviour* main) { _owner = main; }
    varnel::IMainBehaviour* Applier() const { return _applier.Get(); }
    void SetApplier(varnel::IMainBehaviour* main) { _applier = main; }
    platform::Collider* Collider() const { return _collider.Get(); }
    varnel::IMainBehaviour* TargetMain() const { return targetMain.Get(); }
    bool Stopped() const { return _stop; }

    void OnTriggerEnter(platform::Collider& other) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnGameModeEnd(bool wasEnded) override;
    void RemapRefs(const platform::RefMap& map) override;

    // Where the arrow flies; none flies straight along its forward.
    platform::Ref<platform::Transform> target;
    // The user's move transform, filled in by the launcher.
    platform::Ref<platform::Transform> UserTransform;
    platform::Vector3 pos;

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Step();
    void ReturnToPool();
    platform::Routine ReturnAfter(float seconds);
    platform::Transform* TargetedTransform() const;
    void SetKinematic(bool kinematic);

    platform::InterfaceRef<varnel::IMainBehaviour> _owner;
    platform::InterfaceRef<varnel::IMainBehaviour> _applier;
    platform::InterfaceRef<varnel::IMainBehaviour> targetMain;
    bool _stop = false;
    bool _hitOnce = false;
    bool _stickToHitPoint = false;
    platform::Vector3 _hitPoint;
    platform::Vector3 _hitNormal;
};

}  // namespace qv
