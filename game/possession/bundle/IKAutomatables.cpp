/*
 * Wires a humanoid's bones into IK solvers, grab-point variables and body templates, one step
 * class per receiving component. Each OnRun runs the base first, looks up the bone map or the
 * animator, and does nothing more when that or its own component is missing. Steps that use the
 * bone map need it in the hierarchy already, while the spine aim and the two body templates ask
 * the animator directly. Results are replaced or reused, so a step can run again on the same
 * character.
 */
#include "game/possession/bundle/IKAutomatables.h"

#include <string>

#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv {

namespace {

// A null root gives null, so the callers need only one check on the result.
platform::Animator* AnimatorUnder(platform::Transform* root) {
    return root ? root->GetSceneObject()->GetComponentInChildren<platform::Animator>(true) : nullptr;
}

// A fresh child object of `parent` named `name`.
platform::Transform* NewChild(platform::Transform& parent, const std::string& name) {
    return &platform::SceneObject::Create(name, &parent)->GetTransform();
}

// Replaces the whole list instead of appending, so a second run of the hand aim leaves five bones
// and not ten.
void SetBones(std::vector<platform::IKBone>& bones, std::initializer_list<platform::IKBone> chain) {
    bones = chain;
}

}  // namespace

varnel::HumanoidBodyTransform* BoneMapUnder(platform::Transform* root) {
    return root ? root->GetSceneObject()->GetComponentInChildren<varnel::HumanoidBodyTransform>(true)
                : nullptr;
}

void IKFullBodyAutomatable::OnRun() {
    PrefabAutomatable::OnRun();
    // Stored ahead of the check: a run that finds no bone map clears this field but leaves the
    // solver and the earlier targets as they were.
    _bodyTransform = BoneMapUnder(RootTransform.Get());
    varnel::HumanoidBodyTransform* bones = _bodyTransform.Get();
    platform::FullBodyBipedIK* ik = IK.Get();
    if (!bones || !ik) return;
    ik->solver.rootNode = bones->Hips();
    platform::BipedReferences& refs = ik->references;
    refs.root = RootTransform;
    refs.pelvis = bones->Hips();
    refs.head = bones->Head();
    refs.leftThigh = bones->LeftThigh();
    refs.leftCalf = bones->LeftCalf();
    refs.leftFoot = bones->LeftFoot();
    refs.rightThigh = bones->RightThigh();
    refs.rightCalf = bones->RightCalf();
    refs.rightFoot = bones->RightFoot();
    refs.leftUpperArm = bones->LeftUpperArm();
    refs.leftForearm = bones->LeftLowerArm();
    refs.leftHand = bones->LeftHand();
    refs.rightUpperArm = bones->RightUpperArm();
    refs.rightForearm = bones->RightLowerArm();
    refs.rightHand = bones->RightHand();
    // Ordered from the pelvis upwards, and assigned whole so that a rerun still has three entries.
    refs.spine = {bones->LowerSpine(), bones->MiddleSpine(), bones->UpperSpine()};
    // Passes the references on in one go, so they all have to be filled in by now.
    ik->solver.SetToReferences(refs);
    platform::FullBodyBipedIK::Setup& solver = ik->solver;
    // Each entry ties a field of this step to a solver effector and an object name. The field goes
    // in by address, since assigning to a copy would not reach the member.
    for (auto [field, effector, name] :
         {std::tuple{&BodyEffectorTarget, &solver.bodyEffector, "IKFB_BodyEffectorTarget"},
          {&RightHandEffectorTarget, &solver.rightHandEffector, "IKFB_RightHandEffectorTarget"},
          {&LeftHandEffectorTarget, &solver.leftHandEffector, "IKFB_LeftHandEffectorTarget"},
          {&RightFootEffectorTarget, &solver.rightFootEffector, "IKFB_RightFootEffectorTarget"},
          {&LeftFootEffectorTarget, &solver.leftFootEffector, "IKFB_LeftFootEffectorTarget"}}) {
        // Once the field is overwritten nothing here leads to the old target, so it is destroyed
        // first. A second run therefore ends with five children, not ten.
        if (platform::Transform* previous = field->Get())
            platform::DestroyImmediate(previous->GetSceneObject());
        *field = NewChild(*GetTransform(), name);
        effector->target = *field;
        // With zero weights the new targets do not pull on the pose until something raises them.
        effector->positionWeight = 0.0f;
        effector->rotationWeight = 0.0f;
    }
}

void IKHandStickAutomatable::OnRun() {
    PrefabAutomatable::OnRun();
    // Searches upwards because this step is given no root; it has to sit on or below the
    // animator's object.
    platform::Animator* animator = GetSceneObject()->GetComponentInParent<platform::Animator>(true);
    _rootTransform = animator ? animator->GetTransform() : nullptr;
    _bodyTransform = BoneMapUnder(_rootTransform.Get());
    varnel::HumanoidBodyTransform* bones = _bodyTransform.Get();
    platform::LimbIK* ik = IK.Get();
    if (!bones || !ik) return;
    // The limb runs from upper arm to hand. With IsLeft false and HandWeight 0.5, bone3 becomes
    // the right hand at weight 0.5.
    ik->solver.bone1 = {IsLeft ? bones->LeftUpperArm() : bones->RightUpperArm(), UpperArmWeight};
    ik->solver.bone2 = {IsLeft ? bones->LeftLowerArm() : bones->RightLowerArm(), LowerArmWeight};
    ik->solver.bone3 = {IsLeft ? bones->LeftHand() : bones->RightHand(), HandWeight};
    // Kept across runs, unlike the full-body targets. Its name follows the side chosen when it was
    // created, while the bones above follow the current IsLeft.
    if (!_generatedTarget)
        _generatedTarget = NewChild(*GetTransform(), IsLeft ? "SelfieIKLeft" : "SelfieIKRight");
    ik->solver.target = _generatedTarget;
}

void AimIKRightHandGrabAutomatable::OnRun() {
    PrefabAutomatable::OnRun();
    _bodyTransform = BoneMapUnder(RootTransform.Get());
    varnel::HumanoidBodyTransform* bones = _bodyTransform.Get();
    platform::AimIK* aim = AimIK.Get();
    if (!bones || !aim) return;
    // The solver turns the chain until this transform points at the aim, so the grab point is
    // lined up and not the hand bone.
    aim->solver.transform = bones->HandRightGrab();
    // The weights climb from 0.3 at the middle spine to 1.0 at the forearm and hand, giving the
    // arm more of the turn than the back.
    SetBones(aim->solver.bones, {{bones->MiddleSpine(), 0.3f},
                                 {bones->UpperSpine(), 0.6f},
                                 {bones->RightUpperArm(), 0.7f},
                                 {bones->RightLowerArm(), 1.0f},
                                 {bones->RightHand(), 1.0f}});
}

void AimIKSpineAutomatable::OnRun() {
    PrefabAutomatable::OnRun();
    _animator = AnimatorUnder(RootTransform.Get());
    platform::Animator* animator = _animator.Get();
    platform::AimIK* aim = AimIK.Get();
    if (!animator || !aim) return;
    if (!SpineTargeter) SpineTargeter = &platform::SceneObject::Create("SpineTargeter")->GetTransform();
    platform::Transform* targeter = SpineTargeter.Get();
    // Parenting comes first because the position and angles below are relative to the bone: the
    // targeter lands exactly on it, turned by SpineTargetLocalAngles.
    targeter->SetParent(animator->GetBoneTransform(SpineTargeterParent), true);
    targeter->SetLocalPosition(platform::Vector3::zero);
    targeter->SetLocalEulerAngles(SpineTargetLocalAngles);
    aim->solver.transform = targeter;
    using B = platform::HumanBodyBones;
    SetBones(aim->solver.bones, {{animator->GetBoneTransform(B::Spine), 1.0f},
                                 {animator->GetBoneTransform(B::Chest), 1.0f},
                                 {animator->GetBoneTransform(B::UpperChest), 1.0f}});
}

void GrabPointVariableAutomatable::OnRun() {
    PrefabAutomatable::OnRun();
    varnel::HumanoidBodyTransform* bones = BoneMapUnder(RootTransform.Get());
    varnel::ObjectVariableOverrider* overrider = _variableOverrider.Get();
    if (!bones || !overrider) return;
    // Finds the equip handler below a grab point by its interface and casts across to the
    // component's Object side; a missing point or handler gives null.
    auto handlerUnder = [](platform::Transform* point) -> platform::Object* {
        if (!point) return nullptr;
        auto* handler = point->GetSceneObject()->GetComponentInChildren<varnel::IEquipHandler>(true);
        return dynamic_cast<platform::Object*>(handler);
    };
    // An unset key skips its variable, but a set key is added even when its grab point is missing,
    // and then holds null.
    if (varnel::TransformCVK* key = _leftGrabCVK.Get()) overrider->Add(*key, bones->HandLeftGrab());
    if (varnel::TransformCVK* key = _rightGrabCVK.Get()) overrider->Add(*key, bones->HandRightGrab());
    if (varnel::IEquipHandlerCVK* key = _leftHandEquip.Get())
        overrider->Add(*key, handlerUnder(bones->HandLeftGrab()));
    if (varnel::IEquipHandlerCVK* key = _rightHandEquip.Get())
        overrider->Add(*key, handlerUnder(bones->HandRightGrab()));
}

void HumanoidBodyHandlingAutomatable::OnRun() {
    PrefabAutomatable::OnRun();
    // Asks the animator, so no bone map is needed for this step.
    platform::Animator* animator = AnimatorUnder(RootTransform.Get());
    if (animator && HumanoidBodyVBO) HumanoidBodyVBO->SetBones(*animator);
}

void LiteHumanoidBodyHandlingAutomatable::OnRun() {
    PrefabAutomatable::OnRun();
    platform::Animator* animator = AnimatorUnder(RootTransform.Get());
    if (animator && HumanoidBodyVBO) HumanoidBodyVBO->SetBones(*animator);
}

}  // namespace qv
