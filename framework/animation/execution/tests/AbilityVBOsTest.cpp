/*
 * The tests fill the fields of overrider components, call ApplyOverrides on a blackboard and read
 * the installed variables back through the same keys. One test covers authored values, untouched
 * defaults and a variable that was on the board beforehand. The other copies a template twice,
 * gives each copy its own blackboard and counts event calls per copy, to show that neither the
 * events nor the actor are shared.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/animation/execution/AbilityVBOs.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

class AbilityVBOsTest : public testing::AnimationFixture {
  protected:
    // The key's type decides the result, so this reads flags, numbers, actors and events alike.
    // The variable has to be on the blackboard already, since the result of Get is used without a
    // check.
    template <class K>
    auto Read(K* key, IVariableBlackboard& on) {
        return key->Get(on)->Value();
    }
};

TEST_F(AbilityVBOsTest, TheExecutorOverriderInstallsEachAuthoredValueUnderItsKey) {
    auto* vbo = heroObject->AddComponent<AbilityExecutorVBO>();
    vbo->_canReceiveNextAbilityInput.Key = Key<boolCVK>("canReceive");
    vbo->_canReceiveNextAbilityInput.InitialValue = true;
    vbo->_isExecutingAbility.Key = Key<boolCVK>("isExecuting");
    vbo->_currentAbilityIndex.Key = Key<intCVK>("index");
    vbo->_currentAbilityIndex.InitialValue = 2;
    // On the board as true beforehand, with InitialValue left alone. An overwrite would show as
    // false, as it does for isExecuting, whose InitialValue is also left alone.
    vbo->_doNextAbilityTrigger.Key = Bind<boolCVK>("trigger", true);
    vbo->ApplyOverrides(*board);
    EXPECT_TRUE(Read(vbo->_canReceiveNextAbilityInput.Key.Get(), *board));
    EXPECT_FALSE(Read(vbo->_isExecutingAbility.Key.Get(), *board));
    EXPECT_EQ(Read(vbo->_currentAbilityIndex.Key.Get(), *board), 2);
    EXPECT_TRUE(Read(vbo->_doNextAbilityTrigger.Key.Get(), *board)) << "a present variable is kept";
}

// The keys are common to the template and its copies, so only the blackboard passed to Read tells
// the instances apart. The template's InitialValue names the template's own actor, yet each copy
// must install the one on itself.
TEST_F(AbilityVBOsTest, EveryInstanceOfAnAbilityTemplateRaisesThroughEventsOfItsOwn) {
    auto* prefab = platform::SceneObject::Create("Slash");
    auto* ownActor = prefab->AddComponent<testing::StillActor>();
    auto* vbo = prefab->AddComponent<AbilityBaseVBO>();
    vbo->_isAbilityFinished.Key = Key<boolCVK>("finished");
    vbo->_executingActor.Key = Key<ActorCVK>("executing");
    vbo->_executingActor.InitialValue = ownActor;
    vbo->_onCanQueueNextAbility.Key = Key<ActorEventCVK>("queue");
    vbo->_onCanTransitionNextAbility.Key = Key<ActorEventCVK>("transition");
    prefab->SetActive(false);

    struct Instance {
        ConfigurableBlackboard* board;
        int queued = 0;
        int transitions = 0;
    };
    // The listeners hold references into this array, so it has to outlive the Invoke calls below.
    Instance instances[2];
    for (Instance& instance : instances) {
        platform::SceneObject* copy = platform::Instantiate(prefab);
        instance.board = copy->AddComponent<ConfigurableBlackboard>();
        copy->GetComponent<AbilityBaseVBO>()->ApplyOverrides(*instance.board);
        EXPECT_FALSE(Read(vbo->_isAbilityFinished.Key.Get(), *instance.board));
        EXPECT_EQ(Read(vbo->_executingActor.Key.Get(), *instance.board).Get(),
                  copy->GetComponent<testing::StillActor>())
            << "the copy's own actor";
        Read(vbo->_onCanQueueNextAbility.Key.Get(), *instance.board)
            ->AddListener(
                ActorEvent::DelegateType::FromLambda(nullptr, 1, [&instance](Actor*) { ++instance.queued; }));
        Read(vbo->_onCanTransitionNextAbility.Key.Get(), *instance.board)
            ->AddListener(ActorEvent::DelegateType::FromLambda(
                nullptr, 2, [&instance](Actor*) { ++instance.transitions; }));
    }
    // One event is raised on each copy. With a shared event, the other copy's counter would move
    // as well.
    Read(vbo->_onCanQueueNextAbility.Key.Get(), *instances[0].board)->Invoke(nullptr);
    Read(vbo->_onCanTransitionNextAbility.Key.Get(), *instances[1].board)->Invoke(nullptr);
    EXPECT_EQ(instances[0].queued, 1);
    EXPECT_EQ(instances[0].transitions, 0);
    EXPECT_EQ(instances[1].queued, 0);
    EXPECT_EQ(instances[1].transitions, 1);
    vbo->_onCanQueueNextAbility.InitialValue->Invoke(nullptr);
    EXPECT_EQ(instances[0].queued + instances[1].queued, 1) << "the template's event is its own too";
}

}  // namespace
}  // namespace varnel
