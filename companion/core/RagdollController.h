#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace tavik {

struct RagdollControllerAuthored {
    // The ragdoll's bones.
    std::vector<platform::Ref<platform::Rigidbody>> rigidbodies;
    bool setKinematicOnStart = false;
};

// Switches a rigged character between animated (animator on, bone bodies kinematic, bone colliders
// off) and ragdoll (animator off, bodies simulated, colliders on).
class RagdollController final : public platform::Cloneable<RagdollController>,
                                public RagdollControllerAuthored {
  public:
    using Authored = RagdollControllerAuthored;

    RagdollController() = default;
    RagdollController(const RagdollController& o) : Cloneable(o), RagdollControllerAuthored(o) {}

    const std::vector<platform::Ref<platform::Rigidbody>>& Rigidbodies() const { return rigidbodies; }
    bool SetKinematicOnStart() const { return setKinematicOnStart; }
    void SetKinematicOnStart(bool value) { setKinematicOnStart = value; }
    bool ConvertedToRagdoll() const { return _convertedToRagdoll; }
    // The first collider of each bone that has one, gathered at wake-up.
    const std::vector<platform::Ref<platform::Collider>>& Colliders() const { return colliders; }

    void Awake() override;
    void Start() override;
    // Bones inside a copied hierarchy are the copy's.
    void RemapRefs(const platform::RefMap& map) override;

    void ConvertToNormal(platform::Vector3 inheritedVelocity);
    void ConvertToRagdoll(platform::Vector3 inheritedVelocity);
    void ConvertToRagdoll() { ConvertToRagdoll(platform::Vector3::zero); }
    // As ConvertToRagdoll, and every bone's object moves to the physics layer.
    void ConvertToRagdoll(int layer, platform::Vector3 inheritedVelocity);
    // Scales every bone's mass so that they keep their proportions and add up to `mass`.
    void SetTotalMass(float mass);

  private:
    void Switch(bool ragdoll, platform::Vector3 inheritedVelocity);

    std::vector<platform::Ref<platform::Collider>> colliders;
    bool _convertedToRagdoll = false;
};

}  // namespace tavik
