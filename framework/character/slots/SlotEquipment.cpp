/*
 * Puts equipment on a character and takes it off again, by parenting it under the character's
 * animator, binding its meshes to the rig by transform name and updating the character's slot and
 * renderer data sets. Slotting and unslotting both go through AttachAndBind, which has to parent
 * first because the pieces then search upwards for their animator and character. Skinned pieces
 * get a new bone list, while rigid pieces are moved onto one named transform. Play and authoring
 * take different paths for finding the animator, guarding against repeats and destroying the
 * object. SkinnedMeshBinder is a separate route that instantiates a template on a rig and reuses
 * the same bone matching.
 */
#include "framework/character/slots/SlotEquipment.h"

#include <algorithm>

#include "framework/character/animation/AnimationDataSets.h"
#include "framework/character/data/RodiListDataSet.h"
#include "framework/character/slots/SlotDataSets.h"
#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/foundation/engine/VTransformExtension.h"
#include "framework/mains/MainBehaviour.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {

platform::Animator* FirstAnimatorBelow(platform::SceneObject& object) {
    std::vector<platform::Animator*> animators = object.GetComponentsInChildren<platform::Animator>(true);
    return animators.empty() ? nullptr : animators.front();
}

// The transforms below `root` named like the template's bones, and the root bone likewise.
void TakeBonesByName(const platform::SkinnedMeshRenderer& pattern, platform::Transform& root,
                     platform::SkinnedMeshRenderer& target) {
    // Clearing comes before the pattern is read, so pattern and target must be different
    // renderers.
    target.bones.clear();
    for (const platform::Ref<platform::Transform>& bone : pattern.bones) {
        // An unmatched bone still adds an empty entry, because skin weights address bones by
        // index. With pattern bones A, B, C and no B below the root, the result is A, empty, C;
        // dropping the gap would make C's weights move with the wrong entry.
        platform::Transform* named =
            bone ? VTransformExtension::FindNamedTransformInChildren(root, bone->GetSceneObject()->Name())
                 : nullptr;
        target.bones.emplace_back(named);
    }
    platform::Transform* patternRoot = pattern.rootBone.Get();
    target.rootBone = patternRoot ? VTransformExtension::FindNamedTransformInChildren(
                                        root, patternRoot->GetSceneObject()->Name())
                                  : nullptr;
}

// The skinned mesh renderer below `holder` on the transform named like `mesh`.
platform::SkinnedMeshRenderer* PatternNamedLike(platform::SceneObject* holder, const platform::Mesh* mesh) {
    // The match is between the mesh's name and a transform's name, not the mesh on the pattern
    // renderer. A null result at any step tells the callers to leave the bones as they are.
    if (!holder || !mesh) return nullptr;
    platform::Transform* named =
        VTransformExtension::FindNamedTransformInChildren(holder->GetTransform(), mesh->Name());
    return named ? named->GetSceneObject()->GetComponent<platform::SkinnedMeshRenderer>() : nullptr;
}

// The character an equipment object hangs under. Authoring outside play, or on a template (whose
// objects are never active), reads inactive objects too; in play only active ones count.
MainBehaviour* CharacterAbove(const platform::SceneObject& object) {
    const bool authoring = !platform::Time::IsPlaying() || KGameObjectExtension::IsPrefab(object);
    return KGameObjectExtension::GetComponentInParentExcludeSelf<MainBehaviour>(object, authoring);
}

}  // namespace

void BoundSkinnedMesh::FindMeshes() {
    std::vector<platform::SkinnedMeshRenderer*> found =
        GetSceneObject()->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true);
    _skinnedMesh = found.empty() ? nullptr : found.front();
}

void BoundSkinnedMesh::BindToAnimatorInHierarchy() {
    platform::Animator* animator = GetSceneObject()->GetComponentInParent<platform::Animator>(true);
    platform::SkinnedMeshRenderer* mesh = _skinnedMesh.Get();
    // Without an animator above or a mesh, nothing is changed and the bind event is not raised.
    if (!animator || !mesh) return;
    // A missing pattern skips only the bone exchange; the event and the activation below still
    // happen.
    if (platform::SkinnedMeshRenderer* pattern =
            PatternNamedLike(_skinnedMeshFBX.Get(), mesh->sharedMesh.Get()))
        TakeBonesByName(*pattern, *animator->GetTransform(), *mesh);
    // Listeners run before the mesh's parent is activated, so they may still see it inactive.
    _onBind.Raise();
    if (platform::Transform* parent = mesh->GetTransform()->Parent())
        parent->GetSceneObject()->SetActive(true);
}

void BoneSlottedNonSkinnedMesh::FindRenderersInChildren() {
    _renderers.clear();
    for (platform::Renderer* renderer : GetSceneObject()->GetComponentsInChildren<platform::Renderer>(true))
        _renderers.emplace_back(renderer);
}

void BoneSlottedNonSkinnedMesh::BindToTransformInMainHierarchy() {
    platform::Transform* target = nullptr;
    MainBehaviour* self = _selfMain.Get();
    // The search starts at the equipment's main and excludes that object. Starting at the piece
    // itself could stop at the equipment's own main instead of reaching the character.
    MainBehaviour* character = self ? CharacterAbove(*self->GetSceneObject()) : nullptr;
    const std::string name = _transformKey ? _transformKey->TransformName() : std::string();
    if (character)
        target = VTransformExtension::FindNamedTransformInChildren(*character->GetTransform(), name);
    if (!target) platform::Log::Error("Could not for transform with key = " + name, this);
    platform::Transform& transform = *GetTransform();
    transform.SetParent(target, true);
    // Local values are relative to the parent, so they are reset only after the new parent is set.
    // The piece then sits exactly on the bone, whatever offset it had before.
    transform.SetLocalPosition(platform::Vector3::zero);
    transform.SetLocalRotation(platform::Quaternion::identity);
    transform.SetLocalScale(platform::Vector3::one);
}

void RodiSlotEquipment::FindMeshesInChildren() {
    _boundSkinnedMeshes.clear();
    _slottedNonSkinnedMeshes.clear();
    for (BoundSkinnedMesh* mesh : GetSceneObject()->GetComponentsInChildren<BoundSkinnedMesh>(true))
        _boundSkinnedMeshes.emplace_back(mesh);
    for (BoneSlottedNonSkinnedMesh* mesh :
         GetSceneObject()->GetComponentsInChildren<BoneSlottedNonSkinnedMesh>(true))
        _slottedNonSkinnedMeshes.emplace_back(mesh);
}

// Refreshes the main and the two piece lists only. The renderers stored inside each piece come
// from FindMeshes and FindRenderersInChildren, which are not called here.
void RodiSlotEquipment::OnValidate() {
    if (platform::Time::IsPlaying()) return;
    _selfMain = GetSceneObject()->GetComponent<MainBehaviour>();
    FindMeshesInChildren();
}

std::vector<platform::Ref<platform::Renderer>> RodiSlotEquipment::AttachAndBind(
    MainBehaviour& characterMain) {
    platform::Animator* animator = nullptr;
    if (platform::Time::IsPlaying()) {
        IClipdeckDataSet& clipdeck = characterMain.GetDataSet<IClipdeckDataSet>();
        if (platform::AnimationDeck* deck = clipdeck.Clipdeck())
            animator = deck->GetSceneObject()->GetComponent<platform::Animator>();
    } else {
        animator = FirstAnimatorBelow(*characterMain.GetSceneObject());
    }
    // Without an animator the equipment keeps its current parent, and the pieces bind against
    // whatever is above them there.
    if (animator) GetTransform()->SetParent(animator->GetTransform(), true);
    std::vector<platform::Ref<platform::Renderer>> renderers;
    for (const platform::Ref<BoundSkinnedMesh>& bound : _boundSkinnedMeshes) {
        if (BoundSkinnedMesh* mesh = bound.Get()) {
            mesh->BindToAnimatorInHierarchy();
            renderers.emplace_back(mesh->SkinnedMesh());
        }
    }
    for (const platform::Ref<BoneSlottedNonSkinnedMesh>& slotted : _slottedNonSkinnedMeshes) {
        if (BoneSlottedNonSkinnedMesh* mesh = slotted.Get()) {
            mesh->BindToTransformInMainHierarchy();
            // One rigid piece can contribute several renderers, a skinned piece exactly one entry.
            // Two skinned pieces and a rigid piece with three renderers give five entries, skinned
            // ones first.
            renderers.insert(renderers.end(), mesh->Renderers().begin(), mesh->Renderers().end());
        }
    }
    return renderers;
}

void RodiSlotEquipment::Slot(MainBehaviour& characterMain) {
    std::vector<platform::Ref<platform::Renderer>> renderers = AttachAndBind(characterMain);
    MainBehaviour* self = _selfMain.Get();
    const bool playing = platform::Time::IsPlaying();
    characterMain.ExecuteDataSetAction<RodiOccupiableSlotDataSet>([&](RodiOccupiableSlotDataSet& slots) {
        // Outside play a main that already occupies is not added twice; in play the claim is
        // always passed on.
        if (self && (playing || !slots.ContainsOccupier(*self))) slots.BeginOccupation(*self);
    });
    characterMain.ExecuteDataSetAction<RodiComponentListDataSet<platform::Renderer>>(
        [&](RodiComponentListDataSet<platform::Renderer>& list) {
            for (const platform::Ref<platform::Renderer>& renderer : renderers) {
                // Slotting the same equipment again outside play adds no renderer that is already
                // listed.
                if (playing || !list.Contains(renderer)) list.Add(renderer);
            }
        });
}

void RodiSlotEquipment::Unslot(MainBehaviour& characterMain) {
    // The renderers are gathered by attaching and binding once more, so unslotting also reparents
    // the equipment and raises the bind events. It does not detach the equipment afterwards.
    std::vector<platform::Ref<platform::Renderer>> renderers = AttachAndBind(characterMain);
    MainBehaviour* self = _selfMain.Get();
    characterMain.ExecuteDataSetAction<RodiOccupiableSlotDataSet>([&](RodiOccupiableSlotDataSet& slots) {
        // Only a current occupier is released, so unslotting equipment that was never slotted
        // leaves the slots alone.
        if (self && slots.ContainsOccupier(*self)) slots.ReleaseOccupation(*self);
    });
    characterMain.ExecuteDataSetAction<RodiComponentListDataSet<platform::Renderer>>(
        [&](RodiComponentListDataSet<platform::Renderer>& list) {
            for (const platform::Ref<platform::Renderer>& renderer : renderers) {
                if (list.Contains(renderer)) list.Remove(renderer);
            }
        });
}

void RodiSlotEquipment::SlotInHierarchy() {
    if (MainBehaviour* character = CharacterAbove(*GetSceneObject())) Slot(*character);
}

void RodiSlotEquipment::UnslotInHierarchy() {
    if (MainBehaviour* character = CharacterAbove(*GetSceneObject())) Unslot(*character);
    // Destruction comes last because it takes this component with it; no member may be touched
    // afterwards. It happens even when no character was found. In play the object stays.
    if (!platform::Time::IsPlaying()) platform::DestroyImmediate(GetSceneObject());
}

namespace {

template <class T>
void RemapAll(const platform::RefMap& map, std::vector<platform::Ref<T>>& refs) {
    // Iterating by reference rewrites the stored entries themselves; the list keeps its length and
    // order.
    for (platform::Ref<T>& ref : refs) map.RemapInPlace(ref);
}

}  // namespace

void BoundSkinnedMesh::RemapRefs(const platform::RefMap& map) {
    Behaviour::RemapRefs(map);
    map.RemapInPlace(_skinnedMeshFBX);
    map.RemapInPlace(_skinnedMesh);
}

// The transform key is not remapped and keeps referring to the same key. A new reference into the
// object hierarchy has to be added here as well.
void BoneSlottedNonSkinnedMesh::RemapRefs(const platform::RefMap& map) {
    Behaviour::RemapRefs(map);
    map.RemapInPlace(_selfMain);
    RemapAll(map, _renderers);
}

void RodiSlotEquipment::RemapRefs(const platform::RefMap& map) {
    Behaviour::RemapRefs(map);
    map.RemapInPlace(_selfMain);
    RemapAll(map, _boundSkinnedMeshes);
    RemapAll(map, _slottedNonSkinnedMeshes);
}

void SkinnedMeshBinder::RemapRefs(const platform::RefMap& map) {
    Behaviour::RemapRefs(map);
    map.RemapInPlace(_boundMesh);
    map.RemapInPlace(_hipsTransform);
    map.RemapInPlace(_rigGameObject);
}

platform::SkinnedMeshRenderer* SkinnedMeshBinder::BindFromPrefab() {
    if (!platform::Time::IsPlaying()) return nullptr;
    platform::Template* source = _skinnedMeshObject.Get();
    platform::SceneObject* rig = _rigGameObject.Get();
    if (!source || !rig) return nullptr;
    // Each call creates another instance under the rig, so repeated calls accumulate meshes.
    platform::SceneObject* instance = platform::Instantiate(source, &rig->GetTransform());
    auto* renderer = instance->GetComponentInChildren<platform::SkinnedMeshRenderer>(true);
    platform::Transform* hips = _hipsTransform.Get();
    if (renderer && hips) {
        // Bones are looked up below the hips transform here, not below an animator.
        if (platform::SkinnedMeshRenderer* pattern =
                PatternNamedLike(_boundMesh.Get(), renderer->sharedMesh.Get()))
            TakeBonesByName(*pattern, *hips, *renderer);
    }
    // Activation follows the bone exchange, so the mesh does not become active with its template
    // bones when a pattern exists. An instance without a skinned mesh renderer is still activated,
    // and the result is null.
    instance->SetActive(true);
    return renderer;
}

}  // namespace varnel
