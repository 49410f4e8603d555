/*
 * Puts a character model on an agent and moves its pivots for animations that need other poses. A
 * template or scene object is resolved to an instance, and SetCharacterInstance derives the rest
 * from it: placement, offset dictionary, blackboard pivots, animator, deck and renderers. While an
 * animation plays, HandleAnimPlayPivotOffsets saves the pose of each pivot it finds and applies
 * the stored one, and SetPreviousPivotOffsets puts the saved poses back. Both find the pivots
 * through the blackboard at the time of the call.
 */
#include "game/agents/CharacterDataSet.h"

#include "framework/animation/ClipdeckPlayData.h"
#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/detection/VActorExtension.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/mains/IVariableBlackboardOwner.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"

namespace qv {

namespace {
// A main that owns no blackboard yet answers none.
varnel::IVariableBlackboard* BlackboardOf(varnel::IMainBehaviour* main) {
    if (!main) return nullptr;
    if (auto* owner = platform::InterfaceCast<varnel::IVariableBlackboardOwner>(main))
        return owner->VariableBlackboardOrNone();
    // Reached only by a main without the owner interface; an owner that has no blackboard yet has
    // already returned null.
    return varnel::VActorExtension::GetBlackboard(*main);
}
}  // namespace

QVHumanoidCharacter* CharacterDataSet::HumanoidCharacterInstance() const {
    return _humanoidCharacterInstance.Get();
}

void CharacterDataSet::OnInitializeData(varnel::IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // Sets the instance directly, because SetCharacterPrefab would find the authored value
    // unchanged and return early. The prefab event is therefore not raised here.
    if (CharacterPrefab() != Prefab{}) SetCharacterInstance(InstanceOf(CharacterPrefab()));
}

platform::SceneObject* CharacterDataSet::InstanceOf(Prefab prefab) const {
    // A scene object wins over a template and is used as it is. The result is null with neither of
    // them, or when a template has no pool to come from.
    if (prefab.object || !prefab.asset) return prefab.object;
    varnel::IGameObjectPoolKeeper* pool = Main() ? Main()->GOPool() : nullptr;
    return pool ? pool->Retrieve(prefab.asset->Root()) : nullptr;
}

void CharacterDataSet::SetCharacterPrefab(Prefab value) {
    const Prefab old = CharacterPrefab();
    _characterPrefab = value.asset;
    _characterPrefabObject = value.object;
    if (value == old) return;
    // An empty prefab resolves to null and so clears the instance. This comes before the prefab
    // event, whose handlers then find the new instance in place.
    SetCharacterInstance(InstanceOf(value));
    _onCharacterPrefabChanged.Raise(Main(), old, value);
}

void CharacterDataSet::SetCharacterInstance(platform::SceneObject* value) {
    platform::SceneObject* old = _characterInstance.Get();
    _characterInstance = value;
    if (value == old) return;
    QVHumanoidCharacter* humanoid = value ? value->GetComponent<QVHumanoidCharacter>() : nullptr;
    _humanoidCharacterInstance = humanoid;
    if (value) {
        platform::Transform& transform = value->GetTransform();
        if (platform::Transform* parent = _characterParent.Get()) {
            transform.SetParent(parent);
            // Puts the model exactly on its parent, whatever place it had in the scene or the
            // pool.
            transform.SetPosition(parent->Position());
            transform.SetRotation(parent->Rotation());
        }
        // Applies without a parent as well.
        transform.SetLocalScale(platform::Vector3::one);
        if (auto* keeper = value->GetComponent<QVAnimPlayPivotOffsetKeeper>()) {
            _pivotOffsetDictionary = keeper->CreateOffsetDictionary();
        } else {
            platform::Log::Error("Offset keeper not found on " + value->Name());
        }
    }
    varnel::IVariableBlackboard* blackboard = BlackboardOf(Main());
    if (humanoid && blackboard) humanoid->SetPivotsToBlackboard(*blackboard);
    // With no model, or one lacking the humanoid component, these become null and the renderers
    // empty, so nothing still refers to the previous model.
    _animator = humanoid ? humanoid->Animator() : nullptr;
    _clipdeck = humanoid ? humanoid->ClipdeckComponent() : nullptr;
    if (humanoid) {
        _renderers = humanoid->Renderers();
    } else {
        _renderers.clear();
    }
    // Raised last, so that handlers can already read the new model's animator, deck and renderers.
    _onCharacterInstanceChanged.Raise(Main(), old, value);
}

void CharacterDataSet::RemapRefs(const platform::RefMap& map) {
    map.RemapInPlace(_characterParent);
    map.RemapInPlace(_characterPrefabObject);
    map.RemapInPlace(Collider);
}

bool CharacterDataSet::TryGetAnimPlayOffsetDictionary(const varnel::ClipdeckPlayData* playData,
                                                      const varnel::PivotOffsetTable*& dictionary) {
    dictionary = nullptr;
    if (!_pivotOffsetDictionary || !playData || playData->Key().empty()) return false;
    auto found = _pivotOffsetDictionary->find(playData->Key());
    if (found == _pivotOffsetDictionary->end()) return false;
    // Points into _pivotOffsetDictionary, so it must not be kept past the next model whose offset
    // keeper replaces the dictionary.
    dictionary = &found->second;
    return true;
}

bool CharacterDataSet::TryGetAnimPlayOffset(const varnel::ClipdeckPlayData* playData,
                                            const varnel::TransformCVK* pivotKey,
                                            varnel::PivotOffsetData& offsetData) {
    // Reset first, so a failed lookup leaves a default value instead of the caller's old data. The
    // result is a copy, unlike the table pointer above.
    offsetData = {};
    const varnel::PivotOffsetTable* poses = nullptr;
    if (!TryGetAnimPlayOffsetDictionary(playData, poses)) return false;
    auto found = poses->find(pivotKey);
    if (found == poses->end()) return false;
    offsetData = found->second;
    return true;
}

// Null when the key, the blackboard, the variable or the transform is missing; callers skip that
// pivot and go on with the others.
platform::Transform* CharacterDataSet::PivotOf(const varnel::TransformCVK* key) const {
    varnel::IVariableBlackboard* blackboard = BlackboardOf(Main());
    if (!key || !blackboard) return nullptr;
    auto* variable = blackboard->Get<platform::Ref<platform::Transform>>(*key);
    return variable ? variable->Value().Get() : nullptr;
}

void CharacterDataSet::HandleAnimPlayPivotOffsets(const varnel::ClipdeckPlayData* playData) {
    const varnel::PivotOffsetTable* poses = nullptr;
    if (!TryGetAnimPlayOffsetDictionary(playData, poses)) return;
    for (const auto& [key, pose] : *poses) {
        platform::Transform* pivot = PivotOf(key);
        if (!pivot) continue;
        // Saved before the move, replacing any earlier saved pose. Without a restore between two
        // animations, a pivot moved from 0 to 1 and then to 2 goes back to 1, not 0.
        _previousOffsetData[key] = {pivot->LocalPosition(), pivot->LocalRotation()};
        pivot->SetLocalPosition(pose.LocalPositionOffset);
        pivot->SetLocalRotation(pose.LocalRotationOffset);
    }
}

// The saved poses stay in the table, so a repeated call writes them again, including those of
// pivots that only an earlier animation moved.
void CharacterDataSet::SetPreviousPivotOffsets() {
    for (const auto& [key, pose] : _previousOffsetData) {
        if (platform::Transform* pivot = PivotOf(key)) {
            pivot->SetLocalPosition(pose.LocalPositionOffset);
            pivot->SetLocalRotation(pose.LocalRotationOffset);
        }
    }
}

}  // namespace qv
