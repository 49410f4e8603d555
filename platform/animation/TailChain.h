#pragma once

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace platform {

struct TailChainAuthored {
    // How strongly the chain follows its procedural tail motion, 0 to 1.
    float amount = 1.0f;
    // How strongly the chain's head is pulled onto `headTarget`, 0 to 1.
    float ikBlend = 1.0f;
    // How far the chain curls up at rest, 0 to 1.
    float curling = 0.0f;
    // The last bone of the chain.
    Ref<Transform> head;
    // What the head follows; none leaves the head where the motion puts it.
    Ref<Transform> headTarget;
};

// A chain of bones (a tail, a tentacle or a plant) animated procedurally behind its root. Headless,
// it keeps its blend amounts and, after each frame's animation, pulls its head toward its target by
// the IK blend; no other bone is moved.
class TailChain final : public Cloneable<TailChain>, public TailChainAuthored {
  public:
    TailChain() = default;
    TailChain(const TailChain& o) : Cloneable(o), TailChainAuthored(o) {}

    float TailMotionAmount() const { return amount; }
    void SetTailMotionAmount(float value) { amount = value; }
    float IKBlend() const { return ikBlend; }
    void SetIKBlend(float value) { ikBlend = value; }
    float Curling() const { return curling; }
    void SetCurling(float value) { curling = value; }
    Transform* Head() const { return head.Get(); }
    void SetHead(Transform* value) { head = value; }
    Transform* HeadTarget() const { return headTarget.Get(); }
    void SetHeadTarget(Transform* value) { headTarget = value; }

    void LateUpdate() override;
    void RemapRefs(const RefMap& map) override;
};

}  // namespace platform
