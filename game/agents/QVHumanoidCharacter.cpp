/*
 * Collects the parts of a character model's rig and works on them later to swap materials, publish
 * pivots or let the body fall. UpdateCharacter runs the set-up: a Find step refills a list from
 * the hierarchy, then the matching Configure step acts on that list. Set-up leaves the bodies
 * kinematic and the colliders disabled, and DoRagdoll reverses both. Code that walks the lists
 * skips entries whose reference is empty.
 */
#include "game/agents/QVHumanoidCharacter.h"

#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/detection/TagContainer.h"
#include "framework/foundation/engine/VTransformExtension.h"
#include "platform/animation/BipedRagdollBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/objects/SceneObject.h"

namespace qv {

namespace {
// A renderer's object may carry several definers; one with an equal tag is enough.
bool HasTag(const platform::Renderer& renderer, const std::string& tag) {
    for (const varnel::TagDefiner* definer : renderer.GetSceneObject()->GetComponents<varnel::TagDefiner>())
        if (definer->Tag() == tag) return true;
    return false;
}

// Shared by the three Find steps. It builds a new list, so assigning the result drops whatever the
// member held before.
template <class T>
std::vector<platform::Ref<T>> AllInHierarchy(const platform::SceneObject& root) {
    std::vector<platform::Ref<T>> found;
    for (T* component : root.GetComponentsInChildren<T>(true)) found.emplace_back(component);
    return found;
}
}  // namespace

QVHumanoidCharacter::RendererList QVHumanoidCharacter::GetRenderersWithTag(const std::string& tag) const {
    RendererList tagged;
    for (const platform::Ref<platform::Renderer>& renderer : _renderers) {
        const platform::Renderer* live = renderer.Get();
        // Empty references end here, which lets SetMaterials use each result without a check.
        if (!live || !HasTag(*live, tag)) continue;
        bool seen = false;
        // Compares objects, as the list may name a renderer twice. With A, B, A all tagged, the
        // second A is found among the earlier ones and the result is A, B.
        for (const platform::Ref<platform::Renderer>& earlier : tagged) seen = seen || earlier.Get() == live;
        if (!seen) tagged.push_back(renderer);
    }
    return tagged;
}

// Gives the renderer that would head GetRenderersWithTag, without building the list; null when
// none matches.
platform::Renderer* QVHumanoidCharacter::GetFirstRendererWithTag(const std::string& tag) const {
    for (const platform::Ref<platform::Renderer>& renderer : _renderers)
        if (platform::Renderer* live = renderer.Get(); live && HasTag(*live, tag)) return live;
    return nullptr;
}

// Replaces the whole material list of each match, not single slots; a tag nobody carries changes
// nothing.
void QVHumanoidCharacter::SetMaterials(const std::string& tag, const MaterialList& materials) const {
    for (const platform::Ref<platform::Renderer>& renderer : GetRenderersWithTag(tag))
        renderer->materials = materials;
}

void QVHumanoidCharacter::SetPivotsToBlackboard(varnel::IVariableBlackboard& blackboard) const {
    for (const PivotSetup& setup : _pivotSetups) {
        // Only the key is tested: a setup with no pivot is still written to the blackboard, with
        // an empty reference.
        if (const varnel::TransformCVK* key = setup.PivotCVK.Get())
            blackboard.SetValueOrCreateNewAndSet(*key, platform::Boxed(setup.Pivot));
    }
}

// Reaches only the listed parts, so bodies or colliders added after the Find steps stay as they
// are.
void QVHumanoidCharacter::DoRagdoll() const {
    for (const platform::Ref<platform::Rigidbody>& body : _rigidbodies)
        if (platform::Rigidbody* live = body.Get()) live->SetIsKinematic(false);
    for (const platform::Ref<platform::Collider>& collider : _colliders) {
        if (platform::Collider* live = collider.Get()) {
            live->SetEnabled(true);
            // A trigger reports overlaps but blocks nothing, so the limbs would fall through the
            // ground with the flag on.
            live->SetIsTrigger(false);
        }
    }
}

// The order matters: CreateRagdoll needs the animator from FindReferences, and the ragdoll's
// bodies and colliders must exist before they are gathered, or they would miss both lists.
void QVHumanoidCharacter::UpdateCharacter() {
    FindReferences();
    GetPivotsByCVKNames();
    if (!_ragdollCreated) CreateRagdoll();
    FindRigidbodies();
    ConfigureRigidbodies();
    FindColliders();
    ConfigureColliders();
    FindRenderers();
    ConfigureRenderers();
}

void QVHumanoidCharacter::FindReferences() {
    platform::Animator* animator = GetSceneObject()->GetComponentInChildren<platform::Animator>(true);
    _animator = animator;
    // Without an animator there is no object to hold a deck, so the deck reference stays as it
    // was.
    if (!animator) return;
    platform::SceneObject* object = animator->GetSceneObject();
    platform::AnimationDeck* deck = object->GetComponent<platform::AnimationDeck>();
    // A deck already on the animator's object is reused, so repeated set-up doesn't pile up
    // components.
    _clipdeckComponent = deck ? deck : object->AddComponent<platform::AnimationDeck>();
}

// The key's ID doubles as the name of the transform to look for. Setups without a key keep the
// pivot they have.
void QVHumanoidCharacter::GetPivotsByCVKNames() {
    for (PivotSetup& setup : _pivotSetups) {
        if (const varnel::TransformCVK* key = setup.PivotCVK.Get())
            setup.Pivot = varnel::VTransformExtension::FindNamedTransformInChildren(
                GetSceneObject()->GetTransform(), key->ID());
    }
}

// The test of _ragdollCreated is left to UpdateCharacter; a direct call builds regardless of the
// flag.
void QVHumanoidCharacter::CreateRagdoll() {
    platform::Log::Message("Creating Ragdoll!");
    if (platform::Animator* animator = _animator.Get()) {
        const auto bones = platform::BipedRagdollReferences::FromAvatar(*animator);
        platform::BipedRagdollBuilder::Create(bones, platform::BipedRagdollOptions::AutoDetect(bones));
    }
    _ragdollCreated = true;
}

void QVHumanoidCharacter::FindRigidbodies() {
    _rigidbodies = AllInHierarchy<platform::Rigidbody>(*GetSceneObject());
}

void QVHumanoidCharacter::ConfigureRigidbodies() const {
    // Until a ragdoll is wanted the bodies follow the animation.
    for (const platform::Ref<platform::Rigidbody>& body : _rigidbodies)
        if (platform::Rigidbody* live = body.Get()) {
            live->SetIsKinematic(true);
            // Smooths the drawn motion between physics steps.
            live->SetInterpolation(platform::RigidbodyInterpolation::Interpolate);
        }
}

void QVHumanoidCharacter::FindColliders() {
    _colliders = AllInHierarchy<platform::Collider>(*GetSceneObject());
}

// Applies to all listed colliders, whether or not the ragdoll brought them.
void QVHumanoidCharacter::ConfigureColliders() const {
    for (const platform::Ref<platform::Collider>& collider : _colliders)
        if (platform::Collider* live = collider.Get()) live->SetEnabled(false);
}

void QVHumanoidCharacter::FindRenderers() {
    _renderers = AllInHierarchy<platform::Renderer>(*GetSceneObject());
}

void QVHumanoidCharacter::ConfigureRenderers() const { platform::Log::Message("Does nothing for now."); }

// Handles the fields that refer to parts of the model; a new field of that kind needs its own line
// here. PivotCVK is not remapped.
void QVHumanoidCharacter::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    for (PivotSetup& setup : _pivotSetups) map.RemapInPlace(setup.Pivot);
    for (auto& body : _rigidbodies) map.RemapInPlace(body);
    for (auto& collider : _colliders) map.RemapInPlace(collider);
    for (auto& renderer : _renderers) map.RemapInPlace(renderer);
    map.RemapInPlace(_clipdeckComponent);
    map.RemapInPlace(_animator);
}

}  // namespace qv
