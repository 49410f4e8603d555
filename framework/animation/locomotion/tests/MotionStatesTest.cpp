/*
 * Checks the states that start play data on entry, the states that steer an actor's facing and
 * move direction together with its relatives, and the behaviour that turns impacts into sounds.
 * The fixture enters a layer player with the hero and binds it to a key, through which the play
 * states reach the animation deck. Tests then enter a state and inspect the play data's prime
 * state, the directions counted by CountingActor, or the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/animation/locomotion/MotionStates.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/mains/relations/RelationObject.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/audio/AudioSource.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {
namespace {

using platform::SceneObject;
using platform::Vector3;

// A relative that counts how often its directions are set.
class CountingActor : public platform::Cloneable<CountingActor, testing::StillActor> {
  public:
    // Goes up with each call, even if the value stays the same, so two writes in one frame cannot
    // hide behind an equal direction. The overrides still forward to StillActor, so the direction
    // can be read back.
    int facings = 0;
    int moves = 0;
    void SetFacingDirection(const Vector3& value) override {
        ++facings;
        StillActor::SetFacingDirection(value);
    }
    void SetMoveDirection(const Vector3& value) override {
        ++moves;
        StillActor::SetMoveDirection(value);
    }
};

class MotionStatesTest : public testing::AnimationFixture {
  protected:
    MotionStatesTest() {
        player->_clipdeck.Key =
            Bind<ClipdeckComponentCVK>("deck", platform::Ref<platform::AnimationDeck>(deck));
        player->CheckoutEnter(hero);
        playerKey =
            Bind<ClipdeckLayerPlayerStateCVK>("player", platform::Ref<ClipdeckLayerPlayerState>(player));
    }
    template <class S>
    S* AddState() {
        return heroObject->AddComponent<S>();
    }
    ClipdeckPlayDataCVK* BindPlayData(const std::string& id, std::shared_ptr<ClipdeckPlayData> data) {
        return Bind<ClipdeckPlayDataCVK>(id, std::move(data));
    }
    // A relative of the hero under a new key.
    CountingActor* Relative(const std::string& name, std::vector<platform::Ref<RelationKey>>& keys) {
        // The hero's relation object is built on the first call and linked in both directions;
        // later calls append to the same list. Each relative gets a relation object of its own,
        // and the list pairs that object, not the actor, with the new key.
        if (!relations) {
            relations = heroObject->AddComponent<RelationObject>();
            relations->_mainObject = hero;
            hero->_relationObject = relations;
        }
        auto* key = platform::DataAsset::Create<RelationKey>(name);
        auto* relative = SceneObject::Create(name)->AddComponent<CountingActor>();
        auto* theirs = relative->GetSceneObject()->AddComponent<RelationObject>();
        theirs->_mainObject = relative;
        relations->_relationSetupList.push_back({key, theirs});
        keys.emplace_back(key);
        return relative;
    }

    // Set by a default member initialiser, which runs before the constructor body, so the
    // constructor can already configure and enter the player.
    ClipdeckLayerPlayerState* player =
        SceneObject::Create("Player")->AddComponent<ClipdeckLayerPlayerState>();
    ClipdeckLayerPlayerStateCVK* playerKey = nullptr;
    RelationObject* relations = nullptr;
};

TEST_F(MotionStatesTest, SwappedPlaysAlternateSidesAcrossEntries) {
    auto* state = AddState<BeginPlayDataOnEnterState>();
    state->_clipdeckPlayerState.Key = playerKey;
    std::shared_ptr<ClipdeckPlayData> data = PlayData(Transition("Attack"));
    state->_playData.Key = BindPlayData("attack", data);
    state->_useSwap = true;
    state->_stopPlayingOnExit = true;
    std::vector<platform::AnimationState*> played;
    // The side flips on each entry and is not reset by an exit. Starting from false, the three
    // entries play main, swap and main, and leave _isSwap true for a fourth one.
    for (int entry = 0; entry < 3; ++entry) {
        state->CheckoutEnter(hero);
        played.push_back(data->PrimeState());
        EXPECT_FALSE(state->IsFinished());
        state->CheckoutExit();
    }
    ASSERT_NE(played[0], nullptr);
    EXPECT_NE(played[0], played[1]) << "the second entry plays the swap side";
    EXPECT_EQ(played[0], played[2]);
    EXPECT_TRUE(state->_isSwap) << "the side persists: the fourth entry plays the swap side";
}

TEST_F(MotionStatesTest, TheDirectionalMixerGetsTheDirectionInTheDefinersSpace) {
    auto* mixer = platform::DataAsset::Create<platform::CartesianMixerTransition>(
        "Strafe", [&](platform::CartesianMixerTransition& t) {
            t._clips = {Clip("Left"), Clip("Right")};
        });
    std::shared_ptr<ClipdeckPlayData> data = PlayData(mixer);
    SceneObject* definer = SceneObject::Create("Facing");
    definer->GetTransform().SetEulerAngles({0, 90, 0});
    auto* state = AddState<BeginDirectionalPlayDataOnEnterState>();
    state->_direction.Key = Bind<Vector3CVK>("direction", Vector3(1, 0, 0));
    state->_facingDefiner.Key =
        Bind<TransformCVK>("facing", platform::Ref<platform::Transform>(&definer->GetTransform()));
    state->_clipdeckPlayerState.Key = playerKey;
    state->_playData.Key = BindPlayData("strafe", data);

    state->CheckoutEnter(hero);
    auto* played = dynamic_cast<platform::CartesianMixerState*>(data->PrimeState());
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->Parameter(), platform::Vector2(1, 0)) << "not relative: the world direction";
    // Compares the whole list, so the entry must log the direction exactly once and nothing else.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"DIRECTION = X=1,Y=0"}));
    state->CheckoutExit();

    // A definer turned by 90 degrees about y looks along world +x. In its space the direction (1,
    // 0, 0) is straight ahead, so the mixer gets (0, 1) where the world direction gave (1, 0). The
    // rotation goes through sines and cosines, hence the tolerance.
    state->_relativeToFacingDefiner = true;
    state->CheckoutEnter(hero);
    played = dynamic_cast<platform::CartesianMixerState*>(data->PrimeState());
    ASSERT_NE(played, nullptr);
    EXPECT_NEAR(played->Parameter().x, 0.0f, 1e-5f);
    EXPECT_NEAR(played->Parameter().y, 1.0f, 1e-5f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MotionStatesTest, ADirectionalStateOverAPlainClipIsAConfigurationError) {
    auto* state = AddState<BeginDirectionalPlayDataOnEnterState>();
    state->_direction.Key = Bind<Vector3CVK>("direction", Vector3(1, 0, 0));
    state->_clipdeckPlayerState.Key = playerKey;
    // A plain clip yields a prime state that cannot take a two-dimensional parameter. Entering
    // must report that in the log, naming the state, and return normally.
    state->_playData.Key = BindPlayData("idle", PlayData(Transition("Idle")));
    state->CheckoutEnter(hero);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"The current prime state of " + state->ToString() +
                                                      " is no two-dimensional mixer"}));
}

TEST_F(MotionStatesTest, TheMainAndEachRelativeFaceTheTransformOncePerFrame) {
    std::vector<platform::Ref<RelationKey>> keys;
    CountingActor* weapon = Relative("Weapon", keys);
    SceneObject* facing = SceneObject::Create("Facing");
    facing->GetTransform().SetEulerAngles({0, 90, 0});
    auto* state = AddState<SetFacingDirectionFromTransformState>();
    state->_facingTransform.Key =
        Bind<TransformCVK>("facing", platform::Ref<platform::Transform>(&facing->GetTransform()));
    state->_relationKeys = keys;
    for (int entry = 0; entry < 2; ++entry) {
        state->CheckoutEnter(hero);
        // Only the first entry is left again, so the state is active once when the frame runs. If
        // the exit kept its hold on the actor's updates, the relative would be set twice in that
        // frame.
        if (entry == 0) state->CheckoutExit();
    }
    // Cleared after the entries, so that only what the frame itself does is counted.
    weapon->facings = 0;
    Frames(1);
    EXPECT_EQ(weapon->facings, 1);
    EXPECT_NEAR(hero->FacingDirection().x, 1.0f, 1e-5f);
    EXPECT_NEAR(weapon->FacingDirection().x, 1.0f, 1e-5f);
}

TEST_F(MotionStatesTest, TheMoveDirectionIsTheBodysNormalisedVelocityAndZeroAtRest) {
    std::vector<platform::Ref<RelationKey>> keys;
    CountingActor* rider = Relative("Rider", keys);
    auto* body = SceneObject::Create("Body")->AddComponent<platform::Rigidbody>();
    body->SetIsKinematic(true);
    auto* state = AddState<SetMoveDirectionFromRigidbodyState>();
    state->_rigidbody.Key = Bind<RigidbodyCVK>("body", platform::Ref<platform::Rigidbody>(body));
    state->_relationKeys = keys;
    // A direction other than zero, so that the zero expected next must have been written by the
    // state.
    hero->SetMoveDirection({1, 0, 0});
    state->CheckoutEnter(hero);
    // Called directly, so the state's work on the actor's fixed update is tested without stepping
    // frames. A body at rest gives the zero vector, as there is no length to divide by; (0, 0, 4)
    // later gives (0, 0, 1).
    hero->FixedUpdate();
    EXPECT_EQ(hero->MoveDirection(), Vector3(0, 0, 0));
    EXPECT_EQ(rider->MoveDirection(), Vector3(0, 0, 0));
    body->SetVelocity({0, 0, 4});
    hero->FixedUpdate();
    EXPECT_EQ(rider->MoveDirection(), Vector3(0, 0, 1));
    state->CheckoutExit();
    rider->moves = 0;
    hero->FixedUpdate();
    EXPECT_EQ(rider->moves, 0);
}

TEST_F(MotionStatesTest, ImpactsPlayAtAVolumeOfTheirSpeedFromTheFirstStart) {
    auto* bbKey = platform::DataAsset::Create<BlackboardKey>("Sounds");
    auto* global = SceneObject::Create("Global")->AddComponent<ConfigurableBlackboard>();
    // Registered in static storage that outlives this test, so the matching Remove below is needed
    // to keep the board from being found by later tests.
    GlobalBlackboardKeeper::Add(*bbKey, *global);
    auto* audio = SceneObject::Create("Audio")->AddComponent<AudioPlayerState>();
    audio->_audioSource = audio->GetSceneObject()->AddComponent<platform::AudioSource>();
    audio->_cooldown.SetDuration(0.0f);
    audio->_clips = {platform::DataAsset::Create<platform::AudioClip>("Clang")};
    audio->CheckoutEnter(nullptr);
    auto* audioKey = Key<AudioPlayerStateCVK>("audio");
    global->InsertVariable(*audioKey, audioKey->CreateVariable(platform::Ref<AudioPlayerState>(audio)));

    auto* object = SceneObject::Create("Crate")->AddComponent<SimplePhysicsObjectBehaviour>();
    object->_audioPlayer.Key = audioKey;
    object->_audioPlayer.IsGlobal = true;
    object->_audioPlayer.BlackboardKey = bbKey;
    // Delivers a collision by hand, with the impact speed as the length of its relative velocity.
    // The frame at the end matters: without it the next hit would still fall into the cooldown.
    auto hit = [&](float speed) {
        platform::Collision collision;
        collision.relativeVelocity = {0, speed, 0};
        object->OnCollisionEnter(collision);
        Frames(1);  // the cooldown of 0 is over at the next frame
    };
    hit(15.0f);
    EXPECT_EQ(audio->_audioSource->OneShotCount(), 0) << "silent before the game mode starts";
    object->OnGameModeStart(false);
    struct Case {
        float speed;
        int plays;
        float volume;
    };
    // The play counts add up over the cases. Speed 4 is too slow to play, so the count and the
    // last volume stay 0. Speed 7 plays at 7 / 10 = 0.7, and 15 would give 1.5 but is capped at 1.
    for (const Case& c : {Case{4.0f, 0, 0.0f}, Case{7.0f, 1, 0.7f}, Case{15.0f, 2, 1.0f}}) {
        hit(c.speed);
        EXPECT_EQ(audio->_audioSource->OneShotCount(), c.plays) << c.speed;
        EXPECT_FLOAT_EQ(audio->_audioSource->LastOneShotVolume(), c.volume) << c.speed;
    }
    GlobalBlackboardKeeper::Remove(*bbKey);

    auto* local = SceneObject::Create("Local")->AddComponent<SimplePhysicsObjectBehaviour>();
    local->_audioPlayer.Key = audioKey;
    // Dropped so that the comparison below sees only what this start logs. The field has a key but
    // is not marked global, and that is reported when the game mode starts, before any impact.
    log.Clear();
    local->OnGameModeStart(false);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"This variable field wasn't setup as Global! " +
                                                      audioKey->ToString()}));
}

}  // namespace
}  // namespace varnel
