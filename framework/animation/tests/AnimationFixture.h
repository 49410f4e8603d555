#pragma once

#include <memory>
#include <string>

#include "framework/animation/ClipdeckPlayDataSetup.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/PositionalEffectData.h"
#include "framework/variables/GenericKey.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel::testing {

// Where an effect hit, as appliers describe it.
inline PositionalEffectData HitAt(platform::Vector3 point, platform::Vector3 direction = {}) {
    PositionalEffectData data;
    data.Point = point;
    data.EffectDirection = direction;
    return data;
}

// An actor whose per-frame and physics-step updates are offered to its states. Its bodies compile
// once, in AnimationFixture.cpp.
class UpdatingActor : public platform::Cloneable<UpdatingActor, StillActor>,
                      public IUpdateBehaviour,
                      public IFixedUpdateBehaviour {
  public:
    UpdatingActor();
    UpdatingActor(const UpdatingActor& other);
    ~UpdatingActor() override;

    void AddOnUpdate(const UpdateAction& callback) override;
    void RemoveOnUpdate(const UpdateAction& callback) override;
    void AddOnFixedUpdate(const UpdateAction& callback) override;
    void RemoveOnFixedUpdate(const UpdateAction& callback) override;
    void Update() override;
    void FixedUpdate() override;
    IGameObjectPoolKeeper* GOPool() override;

    IGameObjectPoolKeeper* pool = nullptr;

  private:
    platform::Event<> _onUpdate;
    platform::Event<> _onFixedUpdate;
};

// A deck on its own object, one-second clips and the transitions that play them.
class AnimationFixture : public platform::testing::WorldFixture {
  protected:
    AnimationFixture();
    ~AnimationFixture() override;

    platform::AnimationClip* Clip(const std::string& name, float length = 1.0f);
    template <class TTransition = platform::ClipTransition>
    TTransition* Transition(const std::string& name, float fade = 0.0f) {
        platform::AnimationClip* clip = Clip(name + "Clip");
        return platform::DataAsset::Create<TTransition>(name, [&](TTransition& transition) {
            if constexpr (requires { transition._clip; }) {
                transition._clip = clip;
            } else {
                transition._clips = {clip};
            }
            transition._fadeDuration = fade;
        });
    }
    template <class K = GenericKey>
    K* Key(const std::string& id) {
        return platform::DataAsset::Create<K>(id, [&](K& key) { key._id = id; });
    }
    // A play data of the transition, with the windows given as (key, start, end).
    std::unique_ptr<ClipdeckPlayData> PlayData(platform::AnimationTransition* transition, float speed = 1.0f);
    ClipdeckPlayDataSetup* Setup(platform::AnimationTransition* transition);
    static ClipdeckPlayData::EventSetup Window(GenericKey* key, float start, float end);
    // A variable of the hero's blackboard under a new key.
    template <class K, class V>
    K* Bind(const std::string& id, V value) {
        K* key = Key<K>(id);
        board->InsertVariable(*key, key->CreateVariable(value));
        return key;
    }
    // Frames of `dt`: the deck advances and the play data hear of it.
    void Frames(int count, float dt = 0.1f) { Step(count, dt); }

    platform::AnimationDeck* deck = nullptr;
    platform::SceneObject* heroObject = nullptr;
    ConfigurableBlackboard* board = nullptr;
    UpdatingActor* hero = nullptr;
};

}  // namespace varnel::testing
