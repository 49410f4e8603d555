/*
 * Steps a test world by chosen frame lengths and checks when conditions are tested, which side
 * wins and what becomes of conditions whose objects vanish. FlagCondition completes at the flip of
 * a flag, two Raises counters record the manager's end events, and Demolisher destroys objects
 * from inside a completion callback. The frame in which a condition starts just registers it and
 * begins its cool-down, so most tests need a further step, longer than the default 0.1 s, before a
 * result can show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/conditions/Conditions.h"
#include "companion/conditions/ECListeners.h"
#include "companion/conditions/GameConditionManager.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

// A condition an outside flag completes; it counts its tests.
class FlagCondition final : public platform::Cloneable<FlagCondition, EndingCondition> {
  public:
    bool CheckEnded() override {
        ++tests;
        return done;
    }
    // The 0.25 of an open condition differs from both 0 and 1, so the progress checks can tell an
    // open condition from one that was skipped or finished.
    float GetPercentage() override { return done ? 1.0f : 0.25f; }
    bool done = false;
    int tests = 0;
};

struct Raises : platform::LifetimeToken {
    int count = 0;
    void Heard(platform::Object*) { ++count; }
};

// Destroys its targets at once when a condition it watches completes.
class Demolisher final : public platform::Cloneable<Demolisher, platform::Behaviour>,
                         public IECCallbackReciever {
  public:
    void OnCompleted(bool) override {
        // When the manager's poll completes the condition, this runs inside CheckFinished. A
        // FlagCondition destroyed here calls RemoveCondition during the walk, so its entry is
        // marked and not erased at once.
        for (const auto& target : targets) platform::DestroyImmediate(target.Get());
    }
    std::vector<platform::Ref<platform::SceneObject>> targets;
};

class EndingConditionsTest : public platform::testing::WorldFixture {
  protected:
    EndingConditionsTest() {
        Judge();
        // The events belong to the fixture and not to a manager, so listening once here is enough
        // however often Judge replaces the manager.
        complete->AddInstantListener(ObjectEvent::DelegateType::Bind<&Raises::Heard>(won));
        fail->AddInstantListener(ObjectEvent::DelegateType::Bind<&Raises::Heard>(lost));
    }
    // A fresh manager in place of the one there is.
    void Judge() {
        // The old manager is destroyed before the new one is created, so the two do not compete
        // for the single instance.
        if (manager) platform::DestroyImmediate(manager->GetSceneObject());
        platform::SceneObject* object = platform::SceneObject::Create("Judge");
        object->SetActive(false);
        manager = object->AddComponent<GameConditionManager>();
        // Both events are needed: End throws when the one it should raise is missing.
        manager->CompleteEvent = complete;
        manager->FailEvent = fail;
        object->SetActive(true);
    }
    void Watch(EndingCondition& condition, std::vector<platform::Ref<platform::SceneObject>> targets) {
        auto* demolisher = platform::SceneObject::Create("Demolisher")->AddComponent<Demolisher>();
        demolisher->targets = std::move(targets);
        condition.AssignListener(*demolisher);
    }
    template <class C>
    C* Condition(const std::function<void(C&)>& setup = {}, const char* name = "Condition") {
        platform::SceneObject* object = platform::SceneObject::Create(name);
        object->SetActive(false);
        C* condition = object->AddComponent<C>();
        if (setup) setup(*condition);
        object->SetActive(true);
        return condition;
    }
    FlagCondition* Flag(ConditionType type = ConditionType::Success,
                        ConditionImportance importance = ConditionImportance::Normal) {
        return Condition<FlagCondition>([&](FlagCondition& c) {
            c.Type = type;
            c.Importance = importance;
        });
    }

    GameEvent* complete = platform::DataAsset::Create<GameEvent>();
    GameEvent* fail = platform::DataAsset::Create<GameEvent>();
    Raises won, lost;
    GameConditionManager* manager = nullptr;
};

TEST_F(EndingConditionsTest, AConditionIsTestedNoSoonerThanItsCooldownAllows) {
    FlagCondition* flag = Flag();
    Step(1, 0.01f);  // starts and registers in this frame: first test more than 0.1 s later
    EXPECT_EQ(flag->tests, 0);
    Step(1, 0.1f);
    EXPECT_EQ(flag->tests, 0) << "0.1 s is not more than 0.1 s";
    Step(1, 0.01f);
    EXPECT_EQ(flag->tests, 1);
    flag->done = true;
    // The last test pushed the next one more than 0.1 s ahead. This frame adds 0.05 s and is too
    // early; the next brings the total to 0.11 s.
    Step(1, 0.05f);
    EXPECT_EQ(won.count, 0) << "tested again only after another 0.1 s";
    Step(1, 0.06f);
    EXPECT_EQ(won.count, 1);
    EXPECT_TRUE(manager->IsEnded);
    EXPECT_TRUE(manager->IsCompleted);
    EXPECT_EQ(log.Messages().back(), "Listeners Invoked");
    Step(10);
    EXPECT_EQ(won.count, 1) << "decided once";
}

TEST_F(EndingConditionsTest, AnImportantSuccessWinsAtOnceWithFullProgress) {
    Flag();
    FlagCondition* important = Flag(ConditionType::Success, ConditionImportance::Important);
    Step(1, 0.2f);
    // Progress is also read from conditions whose first test is still to come: (0.25 + 0.25) / 2 =
    // 0.25.
    EXPECT_FLOAT_EQ(manager->SuccessPercantage, 0.25f);
    important->done = true;
    Step(1, 0.2f);
    EXPECT_EQ(won.count, 1);
    // The plain mean would be (0.25 + 1) / 2 = 0.625; an important completion replaces it with 1.
    EXPECT_FLOAT_EQ(manager->SuccessPercantage, 1.0f);
}

TEST_F(EndingConditionsTest, SuccessBeatsFailInOneFrameAndNoFailListNeverFails) {
    FlagCondition* success = Flag();
    FlagCondition* failure = Flag(ConditionType::Fail);
    success->done = failure->done = true;
    // The first frame registers both conditions and the second could decide either way, but Update
    // returns after a success and does not walk the fail list.
    Step(2, 0.2f);
    EXPECT_EQ(won.count, 1);
    EXPECT_EQ(lost.count, 0);
}

TEST_F(EndingConditionsTest, AFailListCompleteLosesWhileSuccessIsOpen) {
    Flag();
    FlagCondition* failure = Flag(ConditionType::Fail);
    Step(1, 0.2f);
    // The fail list is walked in the same frame because the open success condition gave no
    // verdict.
    EXPECT_FLOAT_EQ(manager->FailPercantage, 0.25f);
    failure->done = true;
    Step(1, 0.2f);
    EXPECT_EQ(lost.count, 1);
    EXPECT_TRUE(manager->IsFailed);
    EXPECT_FLOAT_EQ(manager->FailPercantage, 1.0f);
}

TEST_F(EndingConditionsTest, ATimerRestartsOnEveryActivation) {
    EC_Timer* timer = Condition<EC_Timer>([](EC_Timer& t) { t.Duration = 1.0f; });
    Step(1, 0.25f);  // starts here
    Step(1, 0.25f);
    EXPECT_NEAR(timer->RemainingTime(), 0.75f, 1e-5f);
    timer->SetActive(false);
    EXPECT_FLOAT_EQ(timer->RemainingTime(), 1.0f) << "inactive";
    timer->SetActive(true);
    EXPECT_FLOAT_EQ(timer->RemainingTime(), 1.0f) << "restarted";
    // Puts 0.25 s on the timer again, so that the restart below has something to undo.
    Step(1, 0.25f);
    // The manager's SetActive makes each condition re-apply its own SelfActive. The timer's flag
    // stays true throughout, so it is the repeated SetActive call that restarts it, not a change
    // of value.
    manager->SetActive(false);
    manager->SetActive(true);
    EXPECT_FLOAT_EQ(timer->RemainingTime(), 1.0f) << "the manager's activation restarts it too";
    // Four frames of 0.3 s add up to 1.2 s and pass the duration of 1 s; three would stop at 0.9
    // s.
    for (int i = 0; i < 4; ++i) Step(1, 0.3f);
    EXPECT_TRUE(timer->IsCompleted);
    EXPECT_FLOAT_EQ(timer->GetPercentage(), 1.0f);
    EXPECT_EQ(won.count, 1);
}

TEST_F(EndingConditionsTest, AnEventCountSeenAtItsTargetStaysCompleteAndNeverGoesBelowZero) {
    GameEvent* up = platform::DataAsset::Create<GameEvent>();
    GameEvent* down = platform::DataAsset::Create<GameEvent>();
    EC_EventCount* count = Condition<EC_EventCount>([&](EC_EventCount& c) {
        c.Target = 3;
        c.Event = up;
        c.DecreaseEvent = down;
    });
    down->Raise(nullptr);
    EXPECT_EQ(count->Current(), 0) << "the count stops at 0";
    // These raises come before the first frame and still count, so the condition listens from its
    // activation and not from its first test.
    for (int i = 0; i < 3; ++i) up->Raise(nullptr);
    down->Raise(nullptr);
    Step(1, 0.2f);
    EXPECT_FALSE(count->IsCompleted) << "1, 2, 3, 2 between two tests";
    EXPECT_NEAR(count->GetPercentage(), 2.0f / 3.0f, 1e-6f);
    up->Raise(nullptr);
    Step(1, 0.2f);
    EXPECT_TRUE(count->IsCompleted);
    count->GetSceneObject()->SetActive(false);
    EXPECT_EQ(up->ListenerCount, 0) << "disabled, it stops listening";
    // EndingCondition::OnDisable would have removed the entry. This kind keeps it, so an object
    // that is switched off once used still counts towards the verdict.
    EXPECT_EQ(manager->SuccessConditions.size(), 1u) << "and stays registered";
}

TEST_F(EndingConditionsTest, ListenersHearEachCompletionOnceAndActWhenAllAreDone) {
    FlagCondition* first = Flag();
    FlagCondition* second = Flag();
    platform::SceneObject* object = platform::SceneObject::Create("Door");
    object->SetActive(false);
    auto* listener = object->AddComponent<ECListener_EngineEvent>();
    listener->EndingCondition = {first, second};
    struct Opened : platform::LifetimeToken {
        int count = 0;
        void Open() { ++count; }
    } opened;
    listener->Event.AddListener(platform::Delegate<void()>::Bind<&Opened::Open>(opened));
    object->SetActive(true);
    Step();
    // The listener is already assigned to both conditions through its own list by now, so
    // AssignListener finds it known.
    first->AssignListener(*listener);  // a second assignment adds nothing

    first->done = true;
    Step(1, 0.2f);
    EXPECT_EQ(opened.count, 0);
    // Cleared so that the comparison below sees just the messages of the second completion.
    log.Clear();
    second->done = true;
    Step(1, 0.2f);
    EXPECT_EQ(opened.count, 1);
    // One for each condition; had the first kept the listener twice, this would be 3.
    EXPECT_EQ(listener->TotalCompleted(), 2);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Listeners Invoked", "Condition completed : Door",
                                                        "Condition completed : Door"}));
}

TEST_F(EndingConditionsTest, RemovingAConditionRegisteredTwiceRemovesTheLaterEntry) {
    FlagCondition* flag = Flag();
    Step(1, 0.5f);
    // The first entry, made at time T, holds T + 0.1. The frame of 0.05 s is too short for a test
    // to move that on, and the second entry gets T + 0.15, so the two can be told apart.
    Step(1, 0.05f);
    manager->AssignCondition(*flag);
    const float later = manager->SuccessConditions[1].LastCheckedTime;
    manager->RemoveCondition(*flag);
    ASSERT_EQ(manager->SuccessConditions.size(), 1u);
    EXPECT_NE(manager->SuccessConditions[0].LastCheckedTime, later);
    // Disabling calls RemoveCondition again, which finds the remaining entry and erases it at
    // once, as no walk is under way.
    flag->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(manager->SuccessConditions.empty());
}

TEST_F(EndingConditionsTest, AConditionWhoseObjectGoesNeverKeepsTheListFromFinishing) {
    // A key condition (an event count, which stays registered when disabled) and a door condition.
    enum class Goes { AfterCompleting, BeforeCompleting, InItsOwnCompletion, WithTheDoorDone };
    struct Case {
        const char* name;
        Goes goes;
    };
    const Case cases[] = {{"after completing", Goes::AfterCompleting},
                          {"before completing", Goes::BeforeCompleting},
                          {"from its own completion listener", Goes::InItsOwnCompletion},
                          {"from its listener in the frame the door is done", Goes::WithTheDoorDone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new manager, because one that has decided returns from Update at once.
        Judge();
        won.count = 0;
        GameEvent* pickedUp = platform::DataAsset::Create<GameEvent>();
        // Held as a Ref and not a plain pointer, so that the test can ask whether the object still
        // exists.
        platform::Ref<EC_EventCount> key =
            Condition<EC_EventCount>([&](EC_EventCount& k) { k.Event = pickedUp; }, "Key");
        FlagCondition* door = Flag();
        Step(1, 0.2f);
        if (c.goes == Goes::InItsOwnCompletion || c.goes == Goes::WithTheDoorDone)
            Watch(*key, {key->GetSceneObject()});
        // Key and door then complete in the same walk, so the verdict has to count the key even
        // though its listener destroyed it moments earlier.
        if (c.goes == Goes::WithTheDoorDone) door->done = true;
        if (c.goes != Goes::BeforeCompleting) pickedUp->Raise(nullptr);
        Step(1, 0.2f);
        // The key is still there in the two cases without a Demolisher; they destroy it here, once
        // completed and once open.
        if (key) {
            EXPECT_EQ(key->IsCompleted, c.goes == Goes::AfterCompleting);
            platform::Destroy(key->GetSceneObject());
            Step(1, 0.2f);
        }
        ASSERT_FALSE(key);
        if (c.goes != Goes::WithTheDoorDone) {
            EXPECT_EQ(won.count, 0) << "the door is still open";
            door->done = true;
            Step(1, 0.2f);
        }
        EXPECT_EQ(won.count, 1);
        // A key that completed before it went counts as 1, giving (1 + 1) / 2; one that went while
        // open is not waited for, and the door alone gives 1 / 1.
        EXPECT_FLOAT_EQ(manager->SuccessPercantage, 1.0f);
        platform::Destroy(door->GetSceneObject());
    }
}

TEST_F(EndingConditionsTest, AConditionRemovedAsTheListIsWalkedLeavesNoOtherUntested) {
    FlagCondition* first = Flag();
    FlagCondition* open = Flag();
    FlagCondition* last = Flag();
    Step(1, 0.2f);
    Watch(*first, {first->GetSceneObject()});  // disabled and removed while the list is walked
    first->done = last->done = true;
    Step(1, 0.2f);
    // Were the entry of the first condition erased during the walk, the open one would slide into
    // the index being handled and miss its own test.
    EXPECT_EQ(won.count, 0) << "the open condition still holds the level";
    // Removal outweighs completion: the first condition was done, but disabling it unregistered
    // it, so the open and the last entry remain.
    EXPECT_EQ(manager->SuccessConditions.size(), 2u) << "the removed entry goes when the walk ends";
    open->done = true;
    Step(1, 0.2f);
    // The last condition completed a frame earlier and is not tested again; its latched
    // IsCompleted makes the count 2 of 2.
    EXPECT_EQ(won.count, 1);
}

// The methods are called directly, without a frame, so the results do not depend on cool-downs or
// the manager. With nothing to count, the trigger's test passes while its progress reads 0, and a
// timer of zero duration reports 0 as well.
TEST_F(EndingConditionsTest, TriggersAndEmptyListsCountWithoutDividingByZero) {
    EC_Trigger* none = Condition<EC_Trigger>();
    EXPECT_TRUE(none->CheckEnded());
    EXPECT_FLOAT_EQ(none->GetPercentage(), 0.0f);
    EC_Timer* instant = Condition<EC_Timer>([](EC_Timer& t) { t.Duration = 0.0f; });
    EXPECT_FLOAT_EQ(instant->GetPercentage(), 0.0f);
}

}  // namespace
}  // namespace tavik
