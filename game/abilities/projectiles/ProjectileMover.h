#pragma once

#include <vector>

#include "framework/events/NamedEventSignals.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactHandler.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routines/Routine.h"

namespace varnel {
class GOPoolMember;
}

namespace qv {

struct ProjectileMoverAuthored {
    // Raised on a hit; the hit response turns it into damage.
    platform::Ref<varnel::MainToMainEventSignalContainer> _physicalHitEvent;
    // Units per second.
    float speed = 15.0f;
    float _speedMultiplier = 1.0f;
    // Distance along the contact normal at which impact effects appear.
    float hitOffset = 0.0f;
    // Impact effects take the bullet's own rotation turned by half a turn.
    bool UseFirePointRotation = false;
    // Fixed Euler angles for impact effects when not zero.
    platform::Vector3 rotationOffset;
    platform::Ref<platform::Template> hit;
    platform::Ref<platform::Template> blood;
    platform::Ref<platform::Template> flash;
    // Children (trails) released into the world at impact.
    std::vector<platform::Ref<platform::SceneObject>> Detached;
};

// A pooled bullet: flies straight along its forward, or homes in on its target, and on its first
// solid contact shows its impact, reports a hit on a main other than its owner and goes back to its
// pool; 3 s after it was taken out it goes back in any case.
class ProjectileMover final : public platform::Cloneable<ProjectileMover, varnel::VizizozGameModeBehaviour>,
                              public ProjectileMoverAuthored,
                              public platform::IContactHandler {
  public:
    ProjectileMover() = default;
    ProjectileMover(const ProjectileMover& o) : Cloneable(o), ProjectileMoverAuthored(o) {}

    varnel::IMainBehaviour* Owner() const { return _owner.Get(); }
    void SetOwner(varnel::IMainBehaviour* main) { _owner = main; }
    varnel::IMainBehaviour* Applier() const { return _applier.Get(); }
    void SetApplier(varnel::IMainBehaviour* main) { _applier = main; }
    float SpeedMultiplier() const { return _speedMultiplier; }
    void SetSpeedMultiplier(float value) { _speedMultiplier = value; }

    // Ignores contacts with the collider alone, after ending every earlier ignore.
    void SetIgnoredCollider(platform::Collider* collider);
    void SetIgnoredColliders(const std::vector<platform::Collider*>& colliders);

    void Awake() override;
    void OnGameModeInitialize(bool wasInitialized) override;
    void FixedUpdate() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void RemapRefs(const platform::RefMap& map) override;

    // Homed in on while it exists.
    platform::Ref<platform::Transform> Target;

  protected:
    void OnEnabled() override;

  private:
    void ClearIgnoredColliders();
    void PlaceImpact(platform::Template& effect, platform::Vector3 point, platform::Vector3 normal,
                     platform::Quaternion rotation);
    platform::Routine ReturnAfter(float seconds);
    void ReturnToPool();

    platform::InterfaceRef<varnel::IMainBehaviour> _owner;
    platform::InterfaceRef<varnel::IMainBehaviour> _applier;
    platform::Ref<platform::Rigidbody> _rigidbody;
    platform::Vector3 _collisionPoint;
    platform::Ref<platform::Collider> _projectileCollider;
    std::vector<platform::Ref<platform::Collider>> _currentlyIgnoredColliders;
    platform::Ref<platform::SceneObject> _flashInstance;
    float _storeSpeed = 0.0f;
};

}  // namespace qv
