#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace platform {

// The part of an IK component that blends the solved pose in: position weight 0 is no IK, 1 is
// full IK.
struct IKSolver {
    float IKPositionWeight = 1.0f;

    float GetIKPositionWeight() const { return IKPositionWeight; }
    void SetIKPositionWeight(float weight) { IKPositionWeight = weight; }
};

// An IK component of any kind; the headless platform solves nothing and keeps the weight.
class IKComponent : public Cloneable<IKComponent> {
  public:
    IKSolver& GetIKSolver() { return _solver; }
    const IKSolver& GetIKSolver() const { return _solver; }

  private:
    IKSolver _solver;
};

// A bone of a chain and how much of the solution it takes.
struct IKBone {
    Ref<Transform> transform;
    float weight = 1.0f;
};

// Turns a chain of bones so that the aimed transform points at the IK position.
class AimIK final : public Cloneable<AimIK, IKComponent> {
  public:
    struct Setup {
        Ref<Transform> transform;
        std::vector<IKBone> bones;
        Vector3 IKPosition;
    };
    Setup solver;
};

// A three-bone limb (upper, lower, end) reaching for a target.
class LimbIK final : public Cloneable<LimbIK, IKComponent> {
  public:
    struct Setup {
        IKBone bone1, bone2, bone3;
        Ref<Transform> target;
    };
    Setup solver;
};

// An effector of a full-body solver: where it is pulled and how strongly.
struct IKEffector {
    Ref<Transform> target;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
};

// The bones a full-body biped solver works on.
struct BipedReferences {
    Ref<Transform> root, pelvis, head;
    Ref<Transform> leftThigh, leftCalf, leftFoot, rightThigh, rightCalf, rightFoot;
    Ref<Transform> leftUpperArm, leftForearm, leftHand, rightUpperArm, rightForearm, rightHand;
    std::vector<Ref<Transform>> spine;
};

// Solves a whole biped body toward its effectors.
class FullBodyBipedIK final : public Cloneable<FullBodyBipedIK, IKComponent> {
  public:
    struct Setup {
        Ref<Transform> rootNode;
        BipedReferences references;
        IKEffector bodyEffector, leftHandEffector, rightHandEffector, leftFootEffector, rightFootEffector;

        // Takes the references; without an explicit root node the pelvis is the root node.
        void SetToReferences(const BipedReferences& bones, Transform* explicitRootNode = nullptr) {
            references = bones;
            rootNode = explicitRootNode ? Ref<Transform>(explicitRootNode) : bones.pelvis;
        }
    };
    BipedReferences references;
    Setup solver;
};

// Plants the feet of a character on the ground.
class Grounder final : public Cloneable<Grounder> {
  public:
    float weight = 1.0f;
};

}  // namespace platform
