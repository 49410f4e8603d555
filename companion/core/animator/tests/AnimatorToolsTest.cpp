/*
 * Tests the animator helpers against a live animator in a small test world. A typical test adds a
 * behaviour to the "Run" state, fills in its configuration, steps the world so the state is
 * entered, and then reads parameters, counters or the log. Configuration has to be in place before
 * the first step, because the behaviours act on entry and the parameter setter reads its list only
 * once. Later steps give updates, and returning to "Idle" gives the exit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/core/GameEvent.h"
#include "companion/core/animator/AnimatorFloatParameterSyncer.h"
#include "companion/core/animator/EventAnimator.h"
#include "companion/core/animator/SetParameterAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

using Kind = platform::AnimatorParameterType;

// Gives each test a world with one animator. The helpers go through the animator member, so a test
// that points it at another rig redirects them too.
class AnimatorToolsTest : public platform::testing::WorldFixture {
  protected:
    // Enters the "Run" state at the next frame.
    template <class T>
    T& OnRun() {
        T& behaviour = animator->AddStateBehaviour<T>("Run");
        // The state is entered only at the next step, which leaves the caller time to configure
        // the returned behaviour.
        animator->Play("Run");
        return behaviour;
    }
    void Leave() {
        animator->Play("Idle");
        // The step makes the change of state happen, so exit effects can be checked as soon as
        // this returns.
        Step();
    }

    platform::Animator* animator = platform::SceneObject::Create("Rig")->AddComponent<platform::Animator>();
};

ParameterToSet Parameter(Kind kind, std::string name, std::vector<SetParameter> values) {
    return {kind, std::move(name), std::move(values)};
}
// The struct holds the flag before the number; the arguments are the other way round so that
// numeric cases can leave the flag out.
SetParameter At(UpdateTime moment, float value, bool flag = false) { return {moment, flag, value}; }

TEST_F(AnimatorToolsTest, EachKindIsSetAtItsMomentAndIntsTruncateTowardZero) {
    // Set beforehand, so that a reset on entry can be told from a trigger that was never set.
    animator->SetTrigger("Reset");
    auto& setter = OnRun<SetParameterAnimator>();
    // Speed has two values but at different moments, so they land in different tables and give no
    // warning. Odd uses a kind number that the setter's switch does not handle, so its 7 must not
    // reach any table.
    setter.ParametersToSet = {
        Parameter(Kind::Int, "Up", {At(UpdateTime::OnStateEnter, 2.9f)}),
        Parameter(Kind::Int, "Down", {At(UpdateTime::OnStateEnter, -2.9f)}),
        Parameter(Kind::Trigger, "Reset", {At(UpdateTime::OnStateEnter, 0, false)}),
        Parameter(Kind::Trigger, "Go", {At(UpdateTime::OnStateExit, 0, true)}),
        Parameter(Kind::Bool, "Armed", {At(UpdateTime::OnStateEnter, 0, true)}),
        Parameter(Kind::Float, "Speed", {At(UpdateTime::OnStateEnter, 1.5f), At(UpdateTime::OnStateExit, 3)}),
        Parameter(static_cast<Kind>(2), "Odd", {At(UpdateTime::OnStateEnter, 7)}),
    };
    Step();
    EXPECT_EQ(animator->GetInteger("Up"), 2);
    EXPECT_EQ(animator->GetInteger("Down"), -2);
    EXPECT_FALSE(animator->IsTriggerSet("Reset")) << "a false trigger value resets the trigger";
    EXPECT_FALSE(animator->IsTriggerSet("Go"));
    EXPECT_TRUE(animator->GetBool("Armed"));
    EXPECT_EQ(animator->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("Odd"), 0) << "a kind the animator has not is skipped";
    // Up to here only entry values have been applied; leaving brings in the exit values, so Speed
    // goes from 1.5 to 3 and Go becomes set.
    Leave();
    EXPECT_EQ(animator->GetFloat("Speed"), 3.0f);
    EXPECT_TRUE(animator->IsTriggerSet("Go"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AnimatorToolsTest, UpdateValuesApplyOnEveryFrameAfterEntry) {
    auto& setter = OnRun<SetParameterAnimator>();
    setter.ParametersToSet = {Parameter(Kind::Float, "Blend", {At(UpdateTime::OnStateUpdate, 0.5f)})};
    // The first step enters the state, the second is its first update.
    Step();
    EXPECT_EQ(animator->GetFloat("Blend"), 0.0f) << "entry itself is no update";
    Step();
    EXPECT_EQ(animator->GetFloat("Blend"), 0.5f);
    // Overwriting the value shows that the next update writes it again, rather than 0.5 merely
    // lasting from the frame before.
    animator->SetFloat("Blend", 0.0f);
    Step();
    EXPECT_EQ(animator->GetFloat("Blend"), 0.5f);
}

TEST_F(AnimatorToolsTest, ASecondValueForOneParameterAndMomentReplacesTheFirstWithAWarning) {
    auto& setter = OnRun<SetParameterAnimator>();
    setter.ParametersToSet = {
        Parameter(Kind::Float, "Speed", {At(UpdateTime::OnStateEnter, 1), At(UpdateTime::OnStateEnter, 2)})};
    // Both values share kind, name and moment, so 2 replaces 1 while the tables are built, before
    // anything is written to the animator.
    Step();
    EXPECT_EQ(animator->GetFloat("Speed"), 2.0f);
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"Parameter Speed has a second value at OnStateEnter: the later one "
                                        "replaces the first"}));
}

TEST_F(AnimatorToolsTest, TheConfigurationIsReadOnceAtTheFirstEntryOrExit) {
    auto& setter = OnRun<SetParameterAnimator>();
    setter.ParametersToSet = {Parameter(Kind::Float, "Speed", {At(UpdateTime::OnStateEnter, 1)})};
    Step();
    EXPECT_TRUE(setter.Initialized());
    // The tables already hold 1, so this edit changes the authored list alone; entering the state
    // again must still give 1.
    setter.ParametersToSet[0].SetValues[0].FloatSetValue = 5;
    Leave();
    animator->Play("Run");
    Step();
    EXPECT_EQ(animator->GetFloat("Speed"), 1.0f);

    // The copy constructor hands on only the authored part. The clone therefore carries the edited
    // 5 but neither the tables nor the initialized flag, and will read 5 at its own first entry or
    // exit.
    std::unique_ptr<platform::StateBehaviour> owned = setter.Clone();
    auto* copy = static_cast<SetParameterAnimator*>(owned.get());
    EXPECT_FALSE(copy->Initialized()) << "a copy builds its own tables";
    EXPECT_EQ(copy->ParametersToSet[0].SetValues[0].FloatSetValue, 5.0f);
}

// Covers the static path, which needs no state. The last trigger case lists an exit value before
// an entry value and expects the entry value to win, which shows that list order counts and not
// the order of moments.
TEST_F(AnimatorToolsTest, SettingOneRecordAppliesAllItsValuesWhateverTheirMoment) {
    struct Case {
        Kind kind;
        std::vector<SetParameter> values;
        float number;
        bool flag;
    };
    const std::vector<Case> cases = {
        {Kind::Float, {At(UpdateTime::OnStateEnter, 1), At(UpdateTime::OnStateExit, 2.5f)}, 2.5f, false},
        {Kind::Int, {At(UpdateTime::OnStateExit, -2.9f)}, -2, false},
        {Kind::Bool,
         {At(UpdateTime::OnStateEnter, 0, true), At(UpdateTime::OnStateUpdate, 0, false)},
         0,
         false},
        {Kind::Trigger, {At(UpdateTime::OnStateExit, 0, true)}, 0, true},
        {Kind::Trigger,
         {At(UpdateTime::OnStateExit, 0, true), At(UpdateTime::OnStateEnter, 0, false)},
         0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // All cases use the parameter P, so values left by the case before must be cleared first.
        animator->Rebind();
        ParameterToSet::SetAnimatorParameter(*animator, Parameter(c.kind, "P", c.values));
        // P is read as every kind, not just the one written, so a value that went to the wrong
        // kind would show up. For the int case -2.9 must read as -2, with the float still 0 and
        // the bool and trigger unset.
        EXPECT_EQ(animator->GetFloat("P"), c.kind == Kind::Float ? c.number : 0.0f);
        EXPECT_EQ(animator->GetInteger("P"), c.kind == Kind::Int ? static_cast<int>(c.number) : 0);
        EXPECT_EQ(animator->GetBool("P"), c.kind == Kind::Bool && c.flag);
        EXPECT_EQ(animator->IsTriggerSet("P"), c.kind == Kind::Trigger && c.flag);
    }
}

// Counts calls from either source; arguments are counted apart so the test can tell that the event
// passed none.
struct Counter : platform::LifetimeToken {
    void Heard(platform::Object* argument) {
        ++heard;
        if (argument) ++withArgument;
    }
    int heard = 0;
    int withArgument = 0;
};

TEST_F(AnimatorToolsTest, EventsRaiseAtTheirMomentOnly) {
    for (UpdateTime moment : {UpdateTime::OnStateEnter, UpdateTime::OnStateUpdate, UpdateTime::OnStateExit}) {
        SCOPED_TRACE(static_cast<int>(moment));
        // A fresh rig per round keeps the raiser of an earlier moment off the animator under test,
        // so each count comes from one behaviour.
        animator = platform::SceneObject::Create("Rig")->AddComponent<platform::Animator>();
        Counter callbacks;
        Counter events;
        auto& raiser = OnRun<EventAnimator>();
        raiser.UpdateTime = moment;
        raiser.UEvent.AddListener(
            platform::Delegate<void()>::FromLambda(&callbacks, 1, [&] { ++callbacks.heard; }));
        raiser.GEvent = platform::DataAsset::Create<GameEvent>("Stepped");
        raiser.GEvent->AddInstantListener(ObjectEvent::DelegateType::Bind<&Counter::Heard>(events));
        Step(3);
        Leave();
        // Of the three steps the first enters the state and the other two update it, hence 2; the
        // step in Leave brings the exit and no further update. Entry and exit happen once each.
        const int expected = moment == UpdateTime::OnStateUpdate ? 2 : 1;
        EXPECT_EQ(callbacks.heard, expected);
        EXPECT_EQ(events.heard, expected);
        EXPECT_EQ(events.withArgument, 0) << "the game event carries no argument";
    }
}

TEST_F(AnimatorToolsTest, AnEventAnimatorWithNothingSetDoesNothing) {
    // With no listener and no game event, entry still runs the raising step, since that is the
    // default moment; it must pass without a log entry.
    OnRun<EventAnimator>();
    Step(2);
    Leave();
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AnimatorToolsTest, TheSyncerMirrorsItsValueEveryFrameIntoItsOwnAnimator) {
    platform::SceneObject* object = animator->GetSceneObject();
    // The object is switched off while the syncer is added, so the parameter name is in place
    // before the syncer wakes and works out its hash.
    object->SetActive(false);
    auto* syncer = object->AddComponent<AnimatorFloatParameterSyncer>();
    syncer->animatedParameterName = "Open";
    object->SetActive(true);
    EXPECT_EQ(syncer->animator.Get(), animator);
    EXPECT_EQ(syncer->AnimatedParameterHash(), platform::Animator::StringToHash("Open"));
    syncer->ParameterValue = 0.25f;
    Step();
    EXPECT_EQ(animator->GetFloat("Open"), 0.25f);
    syncer->ParameterValue = 0.75f;
    Step();
    EXPECT_EQ(animator->GetFloat("Open"), 0.75f);

    // This object has no animator and the syncer is not given one, so its reference stays empty
    // and the update must do nothing.
    auto* lone = platform::SceneObject::Create("Lone")->AddComponent<AnimatorFloatParameterSyncer>();
    lone->ParameterValue = 1;
    Step();
    EXPECT_FALSE(lone->animator);
    EXPECT_TRUE(log.Entries().empty()) << "without an animator nothing happens";
}

TEST_F(AnimatorToolsTest, ACopiedSyncerDrivesTheCopysAnimator) {
    platform::SceneObject* object = animator->GetSceneObject();
    object->SetActive(false);
    auto* syncer = object->AddComponent<AnimatorFloatParameterSyncer>();
    syncer->animatedParameterName = "Open";
    // Set explicitly to the original's animator, so the test shows that copying the object
    // redirects the reference to the copy's own animator.
    syncer->animator = animator;
    syncer->ParameterValue = 0.5f;
    platform::SceneObject* copy = platform::Instantiate(object);
    copy->SetActive(true);
    auto* copied = copy->GetComponent<AnimatorFloatParameterSyncer>();
    EXPECT_EQ(copied->animator.Get(), copy->GetComponent<platform::Animator>());
    EXPECT_EQ(copied->ParameterValue, 0.5f);
    Step();
    EXPECT_EQ(copy->GetComponent<platform::Animator>()->GetFloat("Open"), 0.5f);
    // The original object was never switched back on, so its syncer did not run and its parameter
    // keeps 0.
    EXPECT_EQ(animator->GetFloat("Open"), 0.0f);
}

TEST_F(AnimatorToolsTest, SettingAFloatAtStartUsesTheObjectsAnimator) {
    auto* setter = animator->GetSceneObject()->AddComponent<SetAnimatorFloatParameter>();
    setter->TriggerName = "Speed";
    setter->Speed = 2;
    // Adding the component is not enough: the value arrives when Start runs, during the first
    // step.
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    Step();
    EXPECT_EQ(animator->GetFloat("Speed"), 2.0f);
}

}  // namespace
}  // namespace tavik
