/*
 * Checks a state that casts a ray from the hero on each of his updates and turns what it hits into
 * enter and exit events, blackboard variables and a list of detected objects. The fixture moves
 * the hero sideways to choose what stands on the ray, updates him once and returns the events of
 * that update. A scripted filter accepts or refuses each enter and exit, so the tests can follow
 * the order of questions, events and writes. Other tests leave the state, from outside or from a
 * listener inside its own update, and check that nothing stays behind and that it can be entered
 * again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/animation/tests/AnimationFixture.h"
#include "framework/combat/HitDetectionStates.h"
#include "framework/foundation/collections/IList.h"
#include "platform/physics/Collider.h"

namespace varnel {
namespace {

using Journal = std::vector<std::string>;

// A root filter that answers as told and writes down what it was asked.
class Gate : public platform::Cloneable<Gate, EnterExitEvaluator> {
  public:
    // The question is noted before the answer is given, so refused ones appear in the journal too.
    bool EvaluateEnter(const EnterExitDetectedInfo& info) override {
        asked.push_back("enter? " + NameOf(info));
        return acceptEnter;
    }
    bool EvaluateExit(const EnterExitDetectedInfo& info) override {
        asked.push_back("exit? " + NameOf(info));
        return acceptExit;
    }
    void ClearAll() override { asked.push_back("clear"); }
    // The fixture's event listeners use this as well, so questions and events name objects in the
    // same way.
    static std::string NameOf(const EnterExitDetectedInfo& info) {
        return info.Detected ? info.Detected->Name() : "none";
    }

    bool acceptEnter = true;
    bool acceptExit = true;
    Journal asked;
};

// The hero looks along z from x = 0; targets A and B stand ahead of x = 0 and x = 5, a wall ahead of
// x = 10, and nothing ahead of x = 15.
class RaycastDetectorStateTest : public testing::AnimationFixture {
  protected:
    RaycastDetectorStateTest() {
        for (auto [name, x, tag] :
             {std::tuple{"A", 0.0f, "Target"}, {"B", 5.0f, "Target"}, {"Wall", 10.0f, "Untagged"}}) {
            auto* object = platform::SceneObject::Create(name);
            object->GetTransform().SetPosition({x, 0, 5});
            object->AddComponent<platform::BoxCollider>();
            object->SetTag(tag);
        }
        // The state sits on an object of its own that is not moved; From places the ray by moving
        // this transform.
        hero->SetMovementTransform(&heroObject->GetTransform());
        gate = heroObject->AddComponent<Gate>();
        state = platform::SceneObject::Create("Ray")->AddComponent<RaycastDetectorState>();
        state->_rootFilter = gate;
        // The wall lacks this tag, so a hit on it sets the any-hit flag but not the on-target
        // flag.
        state->_detectableTags = {"Target"};
        // This length holds while no length variable is bound, and it reaches well past the
        // objects at z = 5.
        state->_defaultMaxRayLength = 20.0f;
        state->_raycastHitOutputCVK = Bind<RaycastHitCVK>("hit", platform::RaycastHit{});
        state->_isHittingTargetCVK = Bind<boolCVK>("onTarget", false);
        state->_isHittingAnyCVK = Bind<boolCVK>("onAny", false);
        state->_isFilteredHitCVK = Bind<boolCVK>("filtered", false);
        state->_currentTargetCVK = Bind<TransformCVK>("current", platform::Ref<platform::Transform>());
        state->_detectedListCVK = Bind<IListGameObjectCVK>(
            "detected",
            IListGameObjectCVK::TList(std::make_shared<VectorList<platform::Ref<platform::SceneObject>>>()));
        state->onEnter().Add(nullptr, 1, [this](const EnterExitDetectedInfo& info) {
            heard.push_back("enter " + Gate::NameOf(info));
        });
        state->onExit().Add(nullptr, 2, [this](const EnterExitDetectedInfo& info) {
            heard.push_back("exit " + Gate::NameOf(info));
        });
    }
    // One update of the hero with the ray from x; what the state raised in it.
    Journal From(float x) {
        // Emptied first, so the result holds the events of this update alone. It is returned as a
        // copy, which later updates do not change.
        heard.clear();
        heroObject->GetTransform().SetPosition({x, 0, 0});
        hero->Update();
        return heard;
    }
    template <class K>
    auto Read(const platform::Ref<K>& key) {
        return key->Get(*board)->Value();
    }
    // An entry whose object is gone reads as none, so it would still show up in a comparison.
    Journal Detected() {
        Journal names;
        for (const platform::Ref<platform::SceneObject>& object : Read(state->_detectedListCVK)->Items())
            names.push_back(object ? object->Name() : "none");
        return names;
    }
    std::string Current() {
        platform::Transform* current = Read(state->_currentTargetCVK).Get();
        return current ? current->GetSceneObject()->Name() : "none";
    }

    Gate* gate;
    RaycastDetectorState* state;
    Journal heard;
};

TEST_F(RaycastDetectorStateTest, TheRayEntersAndLeavesTargetsAndKeepsItsFlags) {
    struct Step {
        float x;
        Journal heard;
        Journal detected;
        bool onTarget;
        bool onAny;
    };
    // The steps build on one another within one entry of the state. Staying on A raises nothing,
    // moving to B raises the exit of A before the enter of B, the wall counts as a hit but not as
    // a target, and at x = 15 both flags go down.
    const Step steps[] = {
        {0, {"enter A"}, {"A"}, true, true},
        {0, {}, {"A"}, true, true},
        {5, {"exit A", "enter B"}, {"B"}, true, true},
        {10, {"exit B"}, {}, false, true},
        {15, {}, {}, false, false},
    };
    state->CheckoutEnter(hero);
    for (const Step& step : steps) {
        EXPECT_EQ(From(step.x), step.heard) << step.x;
        EXPECT_EQ(Detected(), step.detected) << step.x;
        EXPECT_EQ(Read(state->_isHittingTargetCVK), step.onTarget) << step.x;
        EXPECT_EQ(Read(state->_isHittingAnyCVK), step.onAny) << step.x;
    }
    EXPECT_EQ(Current(), "B") << "the last accepted target stays current";
    // A miss overwrites the stored hit with an empty one, unlike the current target, which
    // survives it.
    EXPECT_FALSE(Read(state->_raycastHitOutputCVK).collider);
    From(5);
    EXPECT_EQ(Read(state->_raycastHitOutputCVK).collider->GetSceneObject()->Name(), "B");
    EXPECT_TRUE(state->IsFilteredHit());
    state->CheckoutExit();
}

TEST_F(RaycastDetectorStateTest, ARefusedExitKeepsTheNextTargetOut) {
    state->CheckoutEnter(hero);
    From(0);
    gate->acceptExit = false;
    // The ray is on B now, but the filter refuses to let A go, so neither an exit nor an enter is
    // raised.
    EXPECT_EQ(From(5), Journal{});
    EXPECT_EQ(Detected(), Journal{"A"}) << "the refused exit keeps A";
    EXPECT_EQ(From(5), Journal{}) << "B is not entered while it stays on the ray";
    EXPECT_EQ(Current(), "A");

    gate->acceptExit = true;
    gate->acceptEnter = false;
    // The ray goes back to A, which is still in the list, so that the next move to B asks for the
    // exit of A once more. What this update asked is then cleared away.
    From(0);
    heard.clear();
    gate->asked.clear();
    EXPECT_EQ(From(5), Journal{"exit A"});
    // The exit is asked for before the enter. As A may go and B may not come, the list ends up
    // empty and the filtered flag is down.
    EXPECT_EQ(gate->asked, (Journal{"exit? A", "enter? B"}));
    EXPECT_FALSE(state->IsFilteredHit());
    EXPECT_FALSE(Read(state->_isFilteredHitCVK));
    EXPECT_EQ(Detected(), Journal{});
    state->CheckoutExit();
}

TEST_F(RaycastDetectorStateTest, LeavingRaisesNoExitAndClearsWhatItHeld) {
    struct Case {
        bool reset;
        Journal asked;
    };
    // By default, leaving asks the filter about the held target; with the reset option it clears
    // the filter without asking. Neither way raises an exit event, so listeners can't count on one
    // for each enter.
    for (const Case& c : {Case{false, {"exit? A"}}, Case{true, {"clear"}}}) {
        state->_onExitResetInsteadOfBatchExit = c.reset;
        state->CheckoutEnter(hero);
        From(0);
        // Drops the question about the enter of A, leaving just what the exit itself asks.
        gate->asked.clear();
        heard.clear();
        state->CheckoutExit();
        EXPECT_EQ(gate->asked, c.asked) << c.reset;
        EXPECT_EQ(heard, Journal{}) << c.reset;
        EXPECT_EQ(Detected(), Journal{}) << c.reset;
        EXPECT_EQ(Current(), "none") << c.reset;
        for (const platform::Ref<boolCVK>& flag :
             {state->_isHittingTargetCVK, state->_isHittingAnyCVK, state->_isFilteredHitCVK})
            EXPECT_FALSE(Read(flag)) << flag->Name() << c.reset;
        EXPECT_EQ(From(0), Journal{}) << "no updates after leaving";
    }
    // Entering again starts afresh: A is entered anew.
    state->CheckoutEnter(hero);
    // The ray has not moved since the state was left, so this enter shows that no earlier target
    // is remembered.
    EXPECT_EQ(From(0), Journal{"enter A"});
    state->CheckoutExit();
}

// Where a listener can leave the state from inside its update.
enum class LeaveFrom { AnyFlag, TargetFlag, ExitEvent, FilteredFlag, CurrentTarget, EnterEvent };

struct LeaveCase {
    const char* name;
    LeaveFrom from;
    // Updates from these x before the one that is left, from `at`; what that update raises.
    std::vector<float> before;
    float at;
    Journal heard;
};

// An empty list means that the state was left before the enter event of that update. The exit case
// needs an update at x = 0 first, so that A is held when the ray moves to B; the enter of B then
// must not follow.
const LeaveCase kLeaveCases[] = {
    {"the any-hit flag", LeaveFrom::AnyFlag, {}, 0, {}},
    {"the on-target flag", LeaveFrom::TargetFlag, {}, 0, {}},
    {"the exit", LeaveFrom::ExitEvent, {0}, 5, {"exit A"}},
    {"the filtered flag", LeaveFrom::FilteredFlag, {}, 0, {}},
    {"the current target", LeaveFrom::CurrentTarget, {}, 0, {}},
    {"the enter", LeaveFrom::EnterEvent, {}, 0, {"enter A"}},
};

// A listener leaves the state from inside its update: the rest of that update writes and raises
// nothing, so what the state left behind is what its exit left, and entered again it starts afresh.
TEST_F(RaycastDetectorStateTest, AStateLeftFromInsideItsUpdateLeavesWhatItsExitLeft) {
    for (const LeaveCase& c : kLeaveCases) {
        state->CheckoutEnter(hero);
        for (float x : c.before) From(x);
        // Once: the listener stays for the later cases, disarmed.
        auto leave = [this, armed = std::make_shared<bool>(true)](auto&&...) {
            // Disarmed before the exit is called, because the exit itself writes these variables
            // and would call the listener again.
            if (!std::exchange(*armed, false)) return;
            state->CheckoutExit();
        };
        switch (c.from) {
            case LeaveFrom::AnyFlag:
                state->_isHittingAnyCVK->Get(*board)->onVariableValueChanged().Add(state, 10, leave);
                break;
            case LeaveFrom::TargetFlag:
                state->_isHittingTargetCVK->Get(*board)->onVariableValueChanged().Add(state, 10, leave);
                break;
            case LeaveFrom::FilteredFlag:
                state->_isFilteredHitCVK->Get(*board)->onVariableValueChanged().Add(state, 10, leave);
                break;
            case LeaveFrom::CurrentTarget:
                state->_currentTargetCVK->Get(*board)->onVariableValueChanged().Add(state, 10, leave);
                break;
            case LeaveFrom::ExitEvent:
                state->onExit().Add(state, 10, leave);
                break;
            case LeaveFrom::EnterEvent:
                state->onEnter().Add(state, 10, leave);
                break;
        }
        EXPECT_EQ(c.heard, From(c.at)) << c.name;
        EXPECT_FALSE(state->IsRunning()) << c.name;
        EXPECT_EQ(Detected(), Journal{}) << c.name;
        EXPECT_EQ(Current(), "none") << c.name;
        // The update had already raised some of these flags, or was about to. A write after the
        // exit would leave one of them true.
        for (const platform::Ref<boolCVK>& flag :
             {state->_isHittingTargetCVK, state->_isHittingAnyCVK, state->_isFilteredHitCVK})
            EXPECT_FALSE(Read(flag)) << flag->Name() << " " << c.name;
        EXPECT_EQ(From(c.at), Journal{}) << "no updates after leaving: " << c.name;
        state->CheckoutEnter(hero);
        EXPECT_EQ(From(0), Journal{"enter A"}) << c.name;
        EXPECT_EQ(Detected(), Journal{"A"}) << c.name;
        state->CheckoutExit();
    }
}

TEST_F(RaycastDetectorStateTest, FlagsWithoutAVariableAreLeftAloneAndTheLengthComesFromItsVariable) {
    // Covers both ways of having no variable: a key that the blackboard does not know, and no key
    // at all. The ray must still work in either case.
    state->_isHittingAnyCVK = Key<boolCVK>("notInTheBlackboard");
    state->_isHittingTargetCVK = nullptr;
    auto* length = Bind<floatCVK>("length", 4.0f);
    state->_maxRayLengthCVK = length;
    state->CheckoutEnter(hero);
    EXPECT_FLOAT_EQ(state->MaxRayLength(), 4.0f);
    EXPECT_EQ(From(0), Journal{}) << "A is out of reach";
    // The state is already running, so the new length has to be read during an update and not just
    // on entry. A stands at z = 5, beyond 4 but within 6.
    length->Get(*board)->SetValue(6.0f);
    EXPECT_EQ(From(0), Journal{"enter A"});
    state->CheckoutExit();
}

}  // namespace
}  // namespace varnel
