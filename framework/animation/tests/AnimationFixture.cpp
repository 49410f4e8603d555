/*
 * Builds the scene that the animation tests share and the factories that fill it with clips, play
 * data and event windows. The deck sits on its own object, while the blackboard and the actor
 * share the hero's. The actor relays its frame and physics updates to registered callbacks, which
 * is how states entered on it can follow time.
 */
#include "framework/animation/tests/AnimationFixture.h"

namespace varnel::testing {

UpdatingActor::UpdatingActor() = default;
// The copy shares the pool pointer but starts with empty events, so callbacks registered on the
// source are not raised by its clone.
UpdatingActor::UpdatingActor(const UpdatingActor& other) : Cloneable(other), pool(other.pool) {}
UpdatingActor::~UpdatingActor() = default;

void UpdatingActor::AddOnUpdate(const UpdateAction& callback) { _onUpdate.Add(callback); }
void UpdatingActor::RemoveOnUpdate(const UpdateAction& callback) { _onUpdate.Remove(callback); }
void UpdatingActor::AddOnFixedUpdate(const UpdateAction& callback) { _onFixedUpdate.Add(callback); }
void UpdatingActor::RemoveOnFixedUpdate(const UpdateAction& callback) { _onFixedUpdate.Remove(callback); }
void UpdatingActor::Update() { _onUpdate.Raise(); }
void UpdatingActor::FixedUpdate() { _onFixedUpdate.Raise(); }
IGameObjectPoolKeeper* UpdatingActor::GOPool() { return pool; }

// The hero object must exist before the board and the actor are added to it, and the members are
// declared in that order.
AnimationFixture::AnimationFixture()
    : deck(platform::SceneObject::Create("Rig")->AddComponent<platform::AnimationDeck>()),
      heroObject(platform::SceneObject::Create("Hero")),
      board(heroObject->AddComponent<ConfigurableBlackboard>()),
      hero(heroObject->AddComponent<UpdatingActor>()) {
    hero->SetVariableBlackboard(board);
}

AnimationFixture::~AnimationFixture() = default;

platform::AnimationClip* AnimationFixture::Clip(const std::string& name, float length) {
    return platform::DataAsset::Create<platform::AnimationClip>(
        name, [&](platform::AnimationClip& clip) { clip.SetLength(length); });
}

std::unique_ptr<ClipdeckPlayData> AnimationFixture::PlayData(platform::AnimationTransition* transition,
                                                             float speed) {
    auto data = std::make_unique<ClipdeckPlayData>();
    data->_key = transition->Name();
    data->_clipdeckTransition = transition;
    data->_speed = speed;
    return data;
}

// For a transition "Walk" the asset is named "WalkSetup", but the play data's key stays "Walk".
ClipdeckPlayDataSetup* AnimationFixture::Setup(platform::AnimationTransition* transition) {
    return platform::DataAsset::Create<ClipdeckPlayDataSetup>(
        transition->Name() + "Setup", [&](ClipdeckPlayDataSetup& setup) {
            setup._clipdeckPlayData._key = transition->Name();
            setup._clipdeckPlayData._clipdeckTransition = transition;
        });
}

// The key goes on the setup and into its window alike, so the two cannot disagree.
ClipdeckPlayData::EventSetup AnimationFixture::Window(GenericKey* key, float start, float end) {
    ClipdeckPlayData::EventSetup setup;
    setup.Key = key;
    setup.EventWindow.SetAnimationEventKey(key);
    setup.EventWindow.SetEventWindow({start, end});
    return setup;
}

}  // namespace varnel::testing
