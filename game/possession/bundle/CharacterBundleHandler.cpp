/*
 * Prepares a character bundle in the content tools: it tags the ragdoll objects, equips them for
 * collision, and sets up the animator object and the character's body. OnRun picks between a full
 * build, a conversion to a puppet and a refresh from the stored flags. The steps share the bundle
 * root and the animator found under it, and skip their work when these are missing. Ragdoll
 * objects are recognised by their joints once and by their tag from then on, so tagging has to
 * come first.
 */
#include "game/possession/bundle/CharacterBundleHandler.h"

#include <vector>

#include "framework/blackboards/overriders/ForwardingOverriders.h"
#include "framework/character/CharacterBodyPart.h"
#include "framework/character/HumanoidBodyTransform.h"
#include "framework/detection/ColliderOwnerPointer.h"
#include "framework/detection/contacts/CollisionDetectable.h"
#include "framework/detection/contacts/CollisionDetectors.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/mains/movement/AnimatorMotion.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"

namespace qv {

using varnel::KGameObjectExtension::AddOrGetComponent;

namespace {

// The objects below the root, the root's own included, in hierarchy order.
std::vector<platform::SceneObject*> ObjectsUnder(platform::Transform* root) {
    // The list is complete before a caller touches anything, so the loops below can destroy
    // components without disturbing the walk.
    std::vector<platform::SceneObject*> objects;
    if (!root) return objects;
    for (platform::Transform* transform :
         root->GetSceneObject()->GetComponentsInChildren<platform::Transform>(true))
        objects.push_back(transform->GetSceneObject());
    return objects;
}

template <class T>
void DestroyIfPresent(platform::SceneObject& object) {
    if (T* component = object.GetComponent<T>()) platform::DestroyImmediate(component);
}

}  // namespace

void CharacterBundleHandler::OnRun() {
    PrefabAutomatable::OnRun();
    // The first run builds from scratch. Later runs refresh the animator object when the puppet
    // setting matches how the bundle was created. Turning a non-puppet into a puppet rebuilds it,
    // while a bundle created with a puppet and no longer marked as one only reruns its
    // automatables.
    if (!_created) {
        CreateFromScratch();
        RunAutomatablesUnderAnimator();
        _created = true;
    } else if (_createdWithPuppet) {
        if (_isPuppetCharacter) {
            UpdateAnimatorObjectValues(_currentCharAnimator.Get());
        } else {
            RunAutomatablesUnderAnimator();
        }
    } else if (_isPuppetCharacter) {
        UpdateNonPuppetToCreatedWithPuppet();
        RunAutomatablesUnderAnimator();
    } else {
        UpdateAnimatorObjectValues(_currentCharAnimator.Get());
    }
    if (platform::Transform* root = _mainBundleRoot.Get()) MarkForChange(root->GetSceneObject());
}

void CharacterBundleHandler::CreateFromScratch() {
    platform::Transform* root = _mainBundleRoot.Get();
    _currentCharAnimator =
        root ? root->GetSceneObject()->GetComponentInChildren<platform::Animator>(true) : nullptr;
    // Must run before the joints are removed, because a joint is what identifies a ragdoll object
    // here.
    TagRagdollGameObjects();
    if (!_isPuppetCharacter && _removeJoints) {
        for (platform::SceneObject* object : ObjectsUnder(root)) {
            // Immediate destruction matters: a joint still present at the next GetComponent would
            // keep this loop from ending. The joint goes before its rigidbody, since it depends on
            // that body.
            while (platform::Joint* joint = object->GetComponent<platform::Joint>()) {
                platform::DestroyImmediate(joint);
                DestroyIfPresent<platform::Rigidbody>(*object);
            }
        }
    }
    UpdateCollisionBehaviours();
    UpdateAnimatorObjectValues(_currentCharAnimator.Get());
}

void CharacterBundleHandler::TagRagdollGameObjects() {
    const int layer = platform::LayerMask::NameToLayer(_ragdollLayer);
    for (platform::SceneObject* object : ObjectsUnder(_mainBundleRoot.Get())) {
        if (!object->GetComponent<platform::Joint>()) continue;
        object->SetTag(_ragdollTag);
        object->SetLayer(layer);
    }
}

void CharacterBundleHandler::UpdateCollisionBehaviours() {
    for (platform::SceneObject* object : ObjectsUnder(_mainBundleRoot.Get())) {
        // Selects by tag and not by joint, as the joints of a non-puppet may already be gone.
        if (!object->CompareTag(_ragdollTag)) continue;
        // Fetching an existing component before adding one keeps repeated runs from piling up
        // duplicates.
        auto* detectable = AddOrGetComponent<varnel::CollisionDetectable>(*object);
        AddOrGetComponent<varnel::CollisionDetector>(*object);
        auto* part = AddOrGetComponent<varnel::CharacterBodyPart>(*object);
        part->InsertCollidersOnObject();
        detectable->GetOnObject();
    }
}

void CharacterBundleHandler::UpdateNonPuppetToCreatedWithPuppet() {
    for (platform::SceneObject* object : ObjectsUnder(_mainBundleRoot.Get())) {
        if (!object->CompareTag(_ragdollTag)) continue;
        DestroyIfPresent<varnel::CollisionDetectable>(*object);
        DestroyIfPresent<varnel::CollisionDetector>(*object);
        DestroyIfPresent<varnel::CharacterBodyPart>(*object);
        DestroyIfPresent<platform::Collider>(*object);
    }
    // The rebuild puts the collision components back. It is reached only for a puppet character,
    // so the joints are kept this time.
    CreateFromScratch();
}

void CharacterBundleHandler::UpdateAnimatorObjectValues(platform::Animator* animator) {
    if (!animator) return;
    platform::SceneObject& animatorObject = *animator->GetSceneObject();
    MarkUndo(&animatorObject, "CharBundle-AnimatorGameObject");
    MarkUndo(animator, "CharBundle-Animator");
    animatorObject.SetLayer(platform::LayerMask::NameToLayer(_controllerLayer));
    auto* bones = AddOrGetComponent<varnel::HumanoidBodyTransform>(animatorObject);
    // InsertBones takes no argument, so the animator has to be set before it is called.
    bones->SetAnimator(animator);
    bones->InsertBones();
    if (varnel::EditorObjectContainer* container = _editorObjectContainer.Get())
        container->SetValue("HumanoidBodyTransform", *bones);
    animator->SetCullingMode(platform::AnimatorCullingMode::AlwaysAnimate);
    AddOrGetComponent<platform::AnimationDeck>(animatorObject);
    AddOrGetComponent<varnel::VBOList>(animatorObject);
    AddOrGetComponent<varnel::AnimatorMotion>(animatorObject);
    platform::Transform* bodyParent = _charRigidbodyParent.Get();
    // Without a body parent the animator object is still fully prepared; only the capsule and
    // rigidbody are skipped.
    if (!bodyParent) return;
    platform::SceneObject& body = *bodyParent->GetSceneObject();
    auto* capsule = AddOrGetComponent<platform::CapsuleCollider>(body);
    // Undo is recorded before the values change, so that the earlier ones are what it can restore.
    MarkUndo(capsule, "CharBundle-CapsuleCollider");
    capsule->SetHeight(kBodyHeight);
    capsule->SetRadius(kBodyRadius);
    // Half the height up puts the capsule's bottom at the body's origin: a height of 1.8 gives a
    // centre at 0.9.
    capsule->SetCenter(platform::Vector3::up * kBodyHeight * 0.5f);
    auto* rigidbody = AddOrGetComponent<platform::Rigidbody>(body);
    MarkUndo(rigidbody, "CharBundle-Rigidbody");
    rigidbody->SetInterpolation(_rigidbodyInterpolation);
    AddOrGetComponent<varnel::ColliderOwnerPointer>(body);
}

void CharacterBundleHandler::RunAutomatablesUnderAnimator() {
    platform::Animator* animator = _currentCharAnimator.Get();
    // A bundle without an animator has nothing to run here, which also covers a missing root.
    if (!animator) return;
    for (varnel::PrefabAutomatable* automatable :
         animator->GetSceneObject()->GetComponentsInChildren<varnel::PrefabAutomatable>(true))
        automatable->Run();
}

}  // namespace qv
