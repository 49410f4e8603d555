#pragma once

#include <optional>
#include <vector>

#include "framework/character/IRodiAnimPivotOffsetDataSet.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Renderer.h"

namespace qv {

class QVHumanoidCharacter;

struct CharacterDataSetAuthored {
    // Where the model is attached.
    platform::Ref<platform::Transform> _characterParent;
    // The model: a template to take from the agent's pool, or an object already in the scene.
    platform::Ref<platform::Template> _characterPrefab;
    platform::Ref<platform::SceneObject> _characterPrefabObject;
    // The agent's body collider.
    platform::Ref<platform::Collider> Collider;
};

// An agent's visible model: creates or adopts it, parents it under the agent, publishes its pivots on
// the agent's blackboard and keeps the pivot poses some animations need while they play.
class CharacterDataSet : public varnel::MBDataSet<CharacterDataSet>,
                         public CharacterDataSetAuthored,
                         public varnel::IRodiAnimPivotOffsetDataSet {
  public:
    // The model as authored: a template or a scene object, never both.
    struct Prefab {
        platform::Template* asset = nullptr;
        platform::SceneObject* object = nullptr;
        bool operator==(const Prefab&) const = default;
    };
    using PrefabEvent = platform::Event<varnel::IMainBehaviour*, Prefab, Prefab>;
    using InstanceEvent =
        platform::Event<varnel::IMainBehaviour*, platform::SceneObject*, platform::SceneObject*>;

    CharacterDataSet() = default;
    CharacterDataSet(const CharacterDataSet& o) : MBDataSet(o), CharacterDataSetAuthored(o) {}

    Prefab CharacterPrefab() const { return {_characterPrefab.Get(), _characterPrefabObject.Get()}; }
    // A new model replaces the instance: a template's copy comes from the agent's pool.
    void SetCharacterPrefab(Prefab value);
    platform::SceneObject* CharacterInstance() const { return _characterInstance.Get(); }
    void SetCharacterInstance(platform::SceneObject* value);
    // None until a model carrying an offset keeper was set.
    const PivotOffsetDictionary* GetPivotOffsetDictionary() const {
        return _pivotOffsetDictionary ? &*_pivotOffsetDictionary : nullptr;
    }
    QVHumanoidCharacter* HumanoidCharacterInstance() const;
    platform::Animator* Animator() const { return _animator.Get(); }
    platform::AnimationDeck* Clipdeck() const { return _clipdeck.Get(); }
    const std::vector<platform::Ref<platform::Renderer>>& Renderers() const { return _renderers; }

    bool TryGetAnimPlayOffset(const varnel::ClipdeckPlayData* playData, const varnel::TransformCVK* pivotKey,
                              varnel::PivotOffsetData& offsetData) override;
    bool TryGetAnimPlayOffsetDictionary(const varnel::ClipdeckPlayData* playData,
                                        const varnel::PivotOffsetTable*& dictionary) override;
    void HandleAnimPlayPivotOffsets(const varnel::ClipdeckPlayData* playData) override;
    void SetPreviousPivotOffsets() override;

    // A copied agent's model parent, scene model and collider point into the copy.
    void RemapRefs(const platform::RefMap& map);

    PrefabEvent& onCharacterPrefabChanged() { return _onCharacterPrefabChanged; }
    InstanceEvent& onCharacterInstanceChanged() { return _onCharacterInstanceChanged; }

  protected:
    void OnInitializeData(varnel::IMainBehaviour* main) override;

  private:
    platform::SceneObject* InstanceOf(Prefab prefab) const;
    platform::Transform* PivotOf(const varnel::TransformCVK* key) const;

    PrefabEvent _onCharacterPrefabChanged;
    platform::Ref<platform::SceneObject> _characterInstance;
    InstanceEvent _onCharacterInstanceChanged;
    // Where the pivots stood before an animation moved them; never cleared.
    varnel::PivotOffsetTable _previousOffsetData;
    std::optional<PivotOffsetDictionary> _pivotOffsetDictionary;
    platform::Ref<QVHumanoidCharacter> _humanoidCharacterInstance;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::AnimationDeck> _clipdeck;
    std::vector<platform::Ref<platform::Renderer>> _renderers;
};

}  // namespace qv
