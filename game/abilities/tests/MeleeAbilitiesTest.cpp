/*
 * Runs the stab, katana, punch and dance ability states frame by frame and checks in which frame
 * they hit, how hard they push and when they finish. The fixture builds a user, a target and an
 * ability main, and its listeners note the current frame number when the hit event or the finish
 * signal arrives. A test enters the state itself and then calls Frame in a loop, comparing the
 * noted numbers with the frame in which the animation reached a given time. Loops have a frame
 * limit, so a strike that never comes fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "game/abilities/MeleeAbilities.h"
#include "game/abilities/tests/AbilityScene.h"
#include "game/agents/QVAnimPlayPivotOffsetKeeper.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/content/TwoAgentsScene.h"
#include "platform/animation/AnimationDeck.h"
#include "platform/animation/AnimationTransition.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Rigidbody.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

using platform::Vector3;

using testing::kFrame;

// A user with a model facing a target at `targetAt`, both bodies weightless and without colliders,
// and an ability main of the state under test; frames at 50 per second.
class MeleeAbilitiesTest : public platform::testing::WorldFixture {
  protected:
    PooledAgent* Body(const std::string& name, Vector3 at) {
        PooledAgent* agent = scene.Agent(name, at, "Enemy", [](AgentManifest& m) {
            // The body is added while the manifest is being filled, so that the movement data can
            // point to it. Without gravity the velocity read later comes from the strikes alone.
            auto* body = m.GetSceneObject()->AddComponent<platform::Rigidbody>();
            body->SetUseGravity(false);
            m._movementData._rigidbody = body;
        });
        agent->GetComponent<platform::BoxCollider>()->SetEnabled(false);
        return agent;
    }
    // A strike animation of one second.
    static void Strike(varnel::ClipdeckPlayData& play, const std::string& name) {
        // With a length of one second, normalised time equals seconds played at normal speed,
        // about 0.02 more per frame.
        auto* clip = platform::DataAsset::Create<platform::AnimationClip>(
            name, [](platform::AnimationClip& c) { c.SetLength(1.0f); });
        play._clipdeckTransition = platform::DataAsset::Create<platform::ClipTransition>(
            name + "T", [&](platform::ClipTransition& t) { t._clip = clip; });
    }
    // Builds the whole scene for one state and returns the state without entering it. The author
    // callback fills the manifest while the ability object is still inactive, and the ability user
    // is set after InitializeIfNot because Data() looks up an installed data set. A second call
    // makes new agents and points user, target and abilityMain at them.
    template <class TState, class TManifest>
    TState* Ability(Vector3 targetAt, const std::function<void(TManifest&)>& author) {
        user = Body("User", {0, 0.5f, 0});
        target = Body("Target", targetAt);
        target->GetDataSet<varnel::RodiMovementDataSet>().Rigidbody()->SetMass(1000);
        platform::SceneObject* model = platform::SceneObject::Create("Model");
        auto* deck = model->AddComponent<platform::AnimationDeck>();
        model->AddComponent<QVHumanoidCharacter>()->_clipdeckComponent = deck;
        model->AddComponent<QVAnimPlayPivotOffsetKeeper>();
        user->GetDataSet<CharacterDataSet>().SetCharacterInstance(model);
        user->GetDataSet<AgentTargetingDataSet>().SetCurrentTarget(target);
        platform::SceneObject* object = platform::SceneObject::Create("Ability");
        object->SetActive(false);
        abilityMain = object->AddComponent<AbilityMain>();
        abilityMain->_blackboard = object->AddComponent<varnel::ConfigurableBlackboard>();
        abilityMain->_useDataSets = true;
        author(*object->AddComponent<TManifest>());
        auto* state = object->AddComponent<TState>();
        state->_physicalHitEvent = platform::DataAsset::Create<varnel::MainToMainEventSignalContainer>("Hit");
        // Stores the frame number and not just a count, so that tests can compare the hit with the
        // animation's time.
        state->_physicalHitEvent->Register(varnel::MainToMainEventSignalContainer::Action::FromLambda(
            &token, 1, [&](const varnel::MainToMainInteractionArgs&) { hitFrames.push_back(frame); }));
        object->SetActive(true);
        abilityMain->InitializeIfNot();
        Data().SetAbilityUser(user);
        Data().onAbilityFinished().Add(&token, 2, [&](varnel::IMainBehaviour*) { finishedFrame = frame; });
        return state;
    }
    varnel::RodiGeneralAbilityDataSet& Data() {
        return abilityMain->GetDataSet<varnel::RodiGeneralAbilityDataSet>();
    }
    // One frame; answers the normalised time the strike's prime state shows after it.
    double Frame(varnel::ClipdeckPlayData& play) {
        // Counted before the step, so a listener called during the step records the number of the
        // frame that is running. The first frame is therefore 1, and 0 is never a valid hit frame.
        ++frame;
        Step(1, kFrame);
        const platform::AnimationState* prime = play.PrimeState();
        // Zero while nothing plays, which stays below the thresholds in use.
        return prime ? prime->NormalizedTime() : 0.0;
    }
    // The target is heavy: the strikes barely move it, and its velocity is the impulse / 1000.
    Vector3 TargetImpulse() {
        return target->GetDataSet<varnel::RodiMovementDataSet>().Rigidbody()->Velocity() * 1000.0f;
    }

    TwoAgentsScene scene;
    PooledAgent* user = nullptr;
    PooledAgent* target = nullptr;
    AbilityMain* abilityMain = nullptr;
    int frame = 0;
    // Stays at -1 until the finish signal arrives; the loops use that as their condition.
    int finishedFrame = -1;
    std::vector<int> hitFrames;
    // Declared last and so destroyed first, before the frame lists and counters that the
    // registered lambdas write to.
    platform::LifetimeToken token;
};

TEST_F(MeleeAbilitiesTest, TheStabFamilyHitsInTheFrameAfterItsAnimationPassesItsThreshold) {
    struct Case {
        const char* name;
        bool katana;
        double threshold;
    };
    for (const Case& c : {Case{"stab", false, 0.18}, Case{"katana", true, 0.1}}) {
        SCOPED_TRACE(c.name);
        // One fixture serves both cases, so the counters of the stab must not leak into the
        // katana.
        frame = 0;
        hitFrames.clear();
        auto author = [](StabAbilityDataManifest& m) { Strike(m._data._abilityAnimPlay, "Stab"); };
        // Both branches give a StabAbilityState pointer, since the katana state converts to it and
        // uses the same manifest and data set.
        StabAbilityState* state =
            c.katana ? Ability<KatanaAbilityState, StabAbilityDataManifest>({0, 0.5f, 1.2f}, author)
                     : Ability<StabAbilityState, StabAbilityDataManifest>({0, 0.5f, 1.2f}, author);
        state->CheckoutEnter(abilityMain);
        varnel::ClipdeckPlayData& play = abilityMain->GetDataSet<StabAbilityDataSet>().AbilityAnimPlay();
        int passed = -1;
        while (frame < 40 && hitFrames.empty()) {
            const double shown = Frame(play);
            if (passed < 0 && shown > c.threshold) passed = frame;
        }
        ASSERT_EQ(1u, hitFrames.size());
        // If Frame first answers more than 0.18 in frame 10, the hit has to fall in frame 11. A
        // hit before the threshold leaves passed at -1 and expects frame 0, which cannot match.
        EXPECT_EQ(passed + 1, hitFrames[0]);
        state->CheckoutExit();
        platform::Destroy(abilityMain->GetSceneObject());
    }
}

TEST_F(MeleeAbilitiesTest,
       ThePunchStrikesAtOnceWithinReachThenAtTheSecondTimeAndFinishesAtTheEndOfItsSecondAnimation) {
    auto* state = Ability<PunchAbilityState, PunchAbilityDataManifest>(
        {0, 1.0f, 0.6f}, [](PunchAbilityDataManifest& m) {
            Strike(m._data._abilityAnimPlay, "Punch");
            Strike(m._data._abilityAnimPlay2, "Punch2");
        });
    // From the user at height 0.5 to the target at height 1 and 0.6 ahead; the first push of 4 has
    // to follow this slanted line.
    const Vector3 direction = Vector3(0, 0.5f, 0.6f).Normalized();
    state->CheckoutEnter(abilityMain);
    auto& data = abilityMain->GetDataSet<PunchAbilityDataSet>();
    Frame(data.AbilityAnimPlay());
    EXPECT_TRUE(Vector3::Distance(direction * 4, TargetImpulse()) < 1e-3f)
        << "the first strike, in the start frame";
    int second = -1;
    // The first strike pushes without raising the hit event. Had it raised one, this loop would be
    // skipped and second would stay at -1.
    while (frame < 80 && hitFrames.empty()) {
        // Frame stands to the left of && so that it runs on each pass, even once second is known.
        if (Frame(data.AbilityAnimPlay()) >= 0.657 && second < 0) second = frame;
    }
    ASSERT_EQ(1u, hitFrames.size());
    EXPECT_EQ(second, hitFrames[0]) << "in the frame the first animation reaches 0.657";
    // Read just after the hit frame. The difference taken later still holds the full second push,
    // as that push reaches the velocity in a following frame.
    const Vector3 before = TargetImpulse();
    int end = -1;
    while (frame < 160 && finishedFrame < 0)
        if (Frame(data.AbilityAnimPlay2()) >= 0.8 && end < 0) end = frame;
    const Vector3 kick = TargetImpulse() - before;
    EXPECT_NEAR(4, kick.y, 1e-3f) << "the second strike always lifts by the force";
    ASSERT_GE(end, 0);
    EXPECT_LE(finishedFrame - end, 1) << "finished once the second animation reaches 0.8";
    // Also catches a finish that never came, since -1 would pass the check above.
    EXPECT_GE(finishedFrame, end);
}

TEST_F(MeleeAbilitiesTest, TheDanceFinishesJustAfterItsSecondStrike) {
    // Just the first animation is authored, although the manifest has room for two as in the
    // punch.
    auto* state = Ability<DanceAbilityState, PunchAbilityDataManifest>(
        {0, 0.5f, 0.5f}, [](PunchAbilityDataManifest& m) { Strike(m._data._abilityAnimPlay, "Dance"); });
    state->CheckoutEnter(abilityMain);
    auto& data = abilityMain->GetDataSet<PunchAbilityDataSet>();
    while (frame < 80 && finishedFrame < 0) Frame(data.AbilityAnimPlay());
    ASSERT_EQ(1u, hitFrames.size());
    // The finish may come one or two frames after the hit but not in the same frame.
    EXPECT_GE(finishedFrame - hitFrames[0], 1);
    EXPECT_LE(finishedFrame - hitFrames[0], 2) << "no second animation to wait for";
    EXPECT_EQ(nullptr, data.AbilityAnimPlay2().PrimeState());
}

}  // namespace
}  // namespace qv
