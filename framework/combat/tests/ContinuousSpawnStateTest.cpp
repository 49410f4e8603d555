/*
 * Tests the timed spawning of actor waves into a group, with limits, probability and waits all
 * read from blackboard variables. The state has no clock of its own: it advances when OnUpdate is
 * called, either by the StateDriver that Run creates or through the update event of an actor it
 * was entered with. On each wave it asks the handlers in list order and begins the actors they
 * return, while a second, separate wait publishes the spawn probability. The fixture fills the
 * blackboard first, and tests add handlers and change values before entering the state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/combat/ContinuousSpawnState.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/tests/StillActor.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

using testing::StillActor;

// Hands out the actors it was given, one per wave, and notes who asked with which blackboard.
class QueueSpawner : public platform::Cloneable<QueueSpawner, ActorSpawnHandler> {
  public:
    // The request is noted before the queue is checked, so a wave that yields nothing still counts
    // as asked. Once the queue is empty the handler keeps returning an empty list.
    std::vector<Actor*> ProbabilitySpawn(IVariableBlackboard& spawnBlackboard) override {
        asked.push_back(&spawnBlackboard);
        if (order) order->push_back(Name());
        if (ready.empty()) return {};
        Actor* next = ready.front();
        ready.erase(ready.begin());
        return {next};
    }
    std::vector<Actor*> ready;
    std::vector<IVariableBlackboard*> asked;
    // Optional list shared between handlers, which shows the order they were asked in across
    // spawners.
    std::vector<std::string>* order = nullptr;
};

// An actor whose per-frame update is offered to its states.
class UpdatingActor : public platform::Cloneable<UpdatingActor, StillActor>, public IUpdateBehaviour {
  public:
    // The state's callback is kept in an event raised once per frame, so leaving the state must
    // remove it or the ticking would go on.
    void AddOnUpdate(const UpdateAction& callback) override { _onUpdate.Add(callback); }
    void RemoveOnUpdate(const UpdateAction& callback) override { _onUpdate.Remove(callback); }
    void Update() override { _onUpdate.Raise(); }

  private:
    platform::Event<> _onUpdate;
};

// Ticks the state every frame, as its main's update will.
class StateDriver : public platform::Cloneable<StateDriver> {
  public:
    void Update() override { state->OnUpdate(); }
    ContinuousSpawnState* state = nullptr;
};

template <class K>
K* MakeKey(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& key) { key._id = id; });
}

class ContinuousSpawnStateTest : public platform::testing::WorldFixture {
  protected:
    ContinuousSpawnStateTest() {
        auto* object = SceneObject::Create("Spawner");
        board = object->AddComponent<ConfigurableBlackboard>();
        state = object->AddComponent<ContinuousSpawnState>();
        group = SceneObject::Create("Enemies")->AddComponent<ActorGroup>();
        state->_actorGroupCVK = Bind<ActorGroupCVK>("group", platform::Ref<ActorGroup>(group));
        state->_hardActorLimitCVK = Bind<intCVK>("limit", 2);
        // The value -1 lies outside the curve's range of 0 to 1, so a test can tell that a
        // probability was really published.
        state->_spawnProbabilityCVK = Bind<floatCVK>("probability", -1.0f);
        state->_spawnWaitDurationCVK = Bind<floatCVK>("spawnWait", 1.0f);
        state->_spawnEvaluateWaitDurationCVK = Bind<floatCVK>("evaluateWait", 0.5f);
        // The curve falls as the group fills: with a limit of 2, no actors give 1, one gives 0.5
        // and two give 0.
        state->_probabilityCurve = platform::AnimationCurve::Linear(0, 1, 1, 0);
    }
    // The variable goes into the board under the new key, and the key is returned so that the
    // state can look up the same variable.
    template <class K, class V>
    K* Bind(const std::string& id, V value) {
        K* key = MakeKey<K>(id);
        board->InsertVariable(*key, key->CreateVariable(value));
        return key;
    }
    StillActor* Dormant(const std::string& name) {
        auto* object = SceneObject::Create(name);
        // The object is switched off before the component is added, so an active object later on
        // is the work of the wave.
        object->SetActive(false);
        return object->AddComponent<StillActor>();
    }
    QueueSpawner* Spawner(const std::string& name) {
        auto* spawner = SceneObject::Create(name)->AddComponent<QueueSpawner>();
        state->_spawnHandlers.push_back(spawner);
        return spawner;
    }
    void Run(float seconds) {
        auto* driver = SceneObject::Create("Driver")->AddComponent<StateDriver>();
        driver->state = state;
        // Adding 0.5 rounds to the nearest frame count, so a product slightly under 9 still gives
        // nine frames of 0.1 s.
        Step(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f);
        // A driver left behind would tick the state as well during the next Run and double its
        // speed.
        platform::DestroyImmediate(driver->GetSceneObject());
    }
    float Probability() { return state->_spawnProbabilityCVK->Get(*board)->Value(); }

    ConfigurableBlackboard* board;
    ContinuousSpawnState* state;
    ActorGroup* group;
};

TEST_F(ContinuousSpawnStateTest, EachWaveAsksEveryHandlerAndStartsWhatTheyReturn) {
    std::vector<std::string> order;
    QueueSpawner* first = Spawner("First");
    QueueSpawner* second = Spawner("Second");
    first->order = second->order = &order;
    StillActor* a = Dormant("A");
    StillActor* b = Dormant("B");
    first->ready = {a};
    second->ready = {b};
    state->EnterWith(*board);

    Run(0.9f);
    EXPECT_TRUE(order.empty()) << "no wave before the spawn wait is over";
    // The total is now 1.1 s, enough for one wave at 1 s but not for a second.
    Run(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(first->asked, (std::vector<IVariableBlackboard*>{board}));
    EXPECT_EQ(group->Actors(), (std::vector<IActor*>{a, b}));
    EXPECT_TRUE(a->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(a->IsRunning());
    EXPECT_TRUE(b->IsRunning());

    // Handlers that return nothing leave the group as it is; the waves go on.
    Run(1.0f);
    EXPECT_EQ(order.size(), 4u);
    EXPECT_EQ(group->Count(), 2);
}

TEST_F(ContinuousSpawnStateTest, ProbabilityFollowsTheCurveByFillUntilTheLimit) {
    QueueSpawner* spawner = Spawner("Only");
    spawner->ready = {Dormant("A"), Dormant("B")};
    // A wait of 0.8 s puts the first wave between the evaluations at 0.5 s and 1.0 s, so the first
    // sees an empty group and the second sees one actor.
    state->_spawnWaitDurationCVK->Get(*board)->SetValue(0.8f);
    state->EnterWith(*board);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Probability(), 1.0f) << "empty group: the curve at 0";
    Run(0.5f);  // a wave at 0.8 s, an evaluation at 1.0 s
    EXPECT_EQ(group->Count(), 1);
    EXPECT_FLOAT_EQ(Probability(), 0.5f);
    // The second wave comes near 1.6 s, and the evaluation near 2.0 s sees the group at its limit.
    Run(1.0f);
    EXPECT_EQ(group->Count(), 2);
    EXPECT_FLOAT_EQ(Probability(), 0.0f) << "at the limit";

    state->_hardActorLimitCVK->Get(*board)->SetValue(0);
    // The group still holds two actors, so the fill would be 2 divided by 0; the state has to
    // publish 0 without relying on that quotient.
    state->EnterWith(*board);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Probability(), 0.0f) << "a limit of 0 always publishes 0";
}

TEST_F(ContinuousSpawnStateTest, ALeftStateNoLongerSpawns) {
    QueueSpawner* spawner = Spawner("Only");
    state->EnterWith(*board);
    state->Exit();
    Run(2.0f);
    EXPECT_TRUE(spawner->asked.empty());
}

TEST_F(ContinuousSpawnStateTest, EnteredWithAnActorItTicksFromTheActorsUpdateUntilLeft) {
    QueueSpawner* spawner = Spawner("Only");
    auto* actor = SceneObject::Create("Host")->AddComponent<UpdatingActor>();
    // The board is set on the actor and not passed to the state, so the handler receiving it shows
    // that the state took it from the actor.
    actor->SetVariableBlackboard(board);
    state->CheckoutEnter(actor);
    Step(11, 0.1f);
    EXPECT_EQ(spawner->asked, (std::vector<IVariableBlackboard*>{board}));
    state->CheckoutExit();
    // Two seconds would hold two more waves if the callback were still registered.
    Step(20, 0.1f);
    EXPECT_EQ(spawner->asked.size(), 1u);
}

}  // namespace
}  // namespace varnel
