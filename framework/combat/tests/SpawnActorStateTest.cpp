/*
 * Checks a state that spawns actors in waves at given points, and one that hands an actor back to
 * its pool. The fixture puts the spawner's settings in blackboard variables and shares the list of
 * active actors with the state, so a test can fill the list beforehand and count it afterwards. A
 * wave takes clones from the spawner's pool keeper, runs the spawn operations on them and lists
 * them as active. Waves come on entry, by a direct call, or when the wait has run out over the
 * steps of the spawner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/combat/ActorStoppers.h"
#include "framework/combat/SpawnActorState.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/variables/FoundationKeys.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"

namespace varnel {
namespace {

using platform::SceneObject;
using Actors = std::vector<platform::Ref<Actor>>;

// An actor that spawns from its own pool keeper and offers its per-frame update to its states.
class PoolingActor : public platform::Cloneable<PoolingActor, testing::LateTickingActor> {
  public:
    IGameObjectPoolKeeper* GOPool() override { return keeper.Get(); }
    platform::Ref<PMDefaultHandledGameObjectPool> keeper;
};

// A spawn operation that notes each actor it runs on and, when asked, lists it as active itself.
class NotingOperation : public platform::Cloneable<NotingOperation, MonoStateComponent> {
  public:
    std::vector<IActor*> entered;
    int exits = 0;
    std::shared_ptr<Actors> listInto;

  protected:
    void OnActorEnter() override {
        entered.push_back(Actor());
        // Inside this class the plain name Actor means the member function, so the type is written
        // with its namespace. The cast is needed because the function returns the interface while
        // the list holds the class.
        if (listInto)
            listInto->push_back(platform::Ref<varnel::Actor>(dynamic_cast<varnel::Actor*>(Actor())));
    }
    void OnActorExit() override { ++exits; }
};

// A spawner with three spawn points, an active list and one pooled template.
class SpawnActorStateTest : public testing::DetectionFixture {
  protected:
    SpawnActorStateTest() {
        // No pool is registered for the template, so the one it is cloned from has to come through
        // this default factory.
        keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
        spawner->keeper = keeper;
        made->Root()->AddComponent<GOPoolMember>();
        made->Root()->AddComponent<testing::StillActor>();
        IVariableBlackboard& board = spawner->VariableBlackboard();
        state = spawner->GetSceneObject()->AddComponent<SpawnActorState>();
        auto templates = std::make_shared<std::vector<platform::Ref<SceneObject>>>(
            std::vector<platform::Ref<SceneObject>>{made->Root()});
        state->_spawnables.Key = Bind<ListGameObjectCVK>(board, "Spawnables", templates);
        auto points = std::make_shared<std::vector<platform::Ref<platform::Transform>>>();
        for (float x : {1.0f, 2.0f, 3.0f}) {
            platform::Transform& point = SceneObject::Create("Point")->GetTransform();
            point.SetPosition({x, 0, 0});
            points->push_back(&point);
        }
        state->_spawnTransforms.Key = Bind<ListTransformCVK>(board, "Points", points);
        state->_activeActors.Key = Bind<ListActorCVK>(board, "Active", active);
        state->_maxActive.Key = Bind<intCVK>(board, "Max", 5);
        // Equal ends make the drawn wait exactly 2 s, which lets the tests count steps.
        state->_spawnWaitDurationRange.Key = Bind<Vector2CVK>(board, "Range", platform::Vector2{2, 2});
        state->_spawnWaitDuration.Key = Bind<floatCVK>(board, "Wait", 0.0f);
        state->_spawnWaitElapsed.Key = Bind<floatCVK>(board, "Elapsed", 0.0f);
        operation = spawner->GetSceneObject()->AddComponent<NotingOperation>();
        state->_spawnOperations = {operation};
    }
    testing::StillActor* Bystander(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<testing::StillActor>();
    }

    PMDefaultHandledGameObjectPool* keeper =
        SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
    platform::Template* made = platform::Template::Create("Grunt");
    PoolingActor* spawner = MakeActor<PoolingActor>("Spawner");
    // The variable holds this same pointer, so entries the tests add or clear are seen by the
    // state and the other way round.
    std::shared_ptr<Actors> active = std::make_shared<Actors>();
    SpawnActorState* state;
    NotingOperation* operation;
};

TEST_F(SpawnActorStateTest, AWavePlacesOneActorPerPointRunsTheOperationsAndCountsEachAsActive) {
    // The wave then runs inside the entry itself, and the list can be read without a step.
    state->_trySpawnAtEnter = true;
    state->CheckoutEnter(spawner);
    ASSERT_EQ(3u, active->size());
    for (size_t i = 0; i < 3; ++i) {
        Actor* spawned = (*active)[i].Get();
        ASSERT_NE(nullptr, spawned);
        // Actors are listed in the order of the points, which stand at x = 1, 2 and 3, and the
        // operation ran on them in that order.
        EXPECT_FLOAT_EQ(static_cast<float>(i + 1), spawned->GetSceneObject()->GetTransform().Position().x);
        EXPECT_TRUE(spawned->IsRunning());
        EXPECT_EQ(static_cast<IActor*>(spawned), operation->entered[i]);
    }
    // The operation was entered and left once for each of the three actors before the entry
    // returned.
    EXPECT_EQ(3, operation->exits) << "each operation acts as an instant state";
}

TEST_F(SpawnActorStateTest, TheMaximumOfActiveActorsHoldsAcrossWaves) {
    // Four of the five places are taken, so a wave over three points has room for a single actor.
    for (int i = 0; i < 4; ++i) active->push_back(Bystander("Old"));
    state->CheckoutEnter(spawner);
    // 100 steps of 0.02 s add up to the wait of 2 s, yet the wave comes on the step after them.
    Step(100, 0.02f);
    EXPECT_EQ(0u, operation->entered.size()) << "2 s have not passed";
    Step(1, 0.02f);
    EXPECT_EQ(1u, operation->entered.size());
    EXPECT_EQ(5u, active->size());
    // The wait runs out once more, but with five actors listed the wave adds none.
    Step(101, 0.02f);
    EXPECT_EQ(1u, operation->entered.size()) << "the list is full";
}

TEST_F(SpawnActorStateTest, AnActorListedByAnOperationIsNotListedTwice) {
    operation->listInto = active;
    // This call comes before the state is entered. The count of 3 at the end has room for one
    // wave, each of its actors listed once, although the operation and the state both list them.
    state->SpawnWave();
    state->CheckoutEnter(spawner);
    state->SpawnWave();
    EXPECT_EQ(3u, active->size());
}

TEST_F(SpawnActorStateTest, TheWaitIsDrawnOnceOnEntry) {
    // Set before the entry, because that is when the wait is drawn from the range.
    state->_spawnWaitDurationRange.Key->Get(spawner->VariableBlackboard())->SetValue({1, 3});
    IVariable<float>* wait = state->_spawnWaitDuration.Key->Get(spawner->VariableBlackboard());
    state->CheckoutEnter(spawner);
    const float drawn = wait->Value();
    EXPECT_GE(drawn, 1.0f);
    EXPECT_LE(drawn, 3.0f);
    active->clear();
    // 4 s are longer than the longest possible wait of 3 s, so at least one wait has run out and
    // the drawn value must still stand.
    Step(200, 0.02f);
    EXPECT_FLOAT_EQ(drawn, wait->Value());
}

TEST_F(SpawnActorStateTest, AnEmptyTemplateListLogsOneErrorAndSpawnsNothing) {
    state->_spawnables.Key->Get(spawner->VariableBlackboard())
        ->SetValue(std::make_shared<std::vector<platform::Ref<SceneObject>>>());
    state->_trySpawnAtEnter = true;
    state->CheckoutEnter(spawner);
    // 5 s hold two waits of 2 s besides the try on entry, so the state has several chances to log
    // the error again.
    Step(250, 0.02f);
    EXPECT_TRUE(active->empty());
    EXPECT_EQ((std::vector<std::string>{"SpawnActorState has no spawnables to spawn"}), log.Errors());
}

TEST_F(SpawnActorStateTest, InitialisingTheSpawnerInitialisesItsOperationsOnce) {
    struct Initialised : public platform::Cloneable<Initialised, MonoStateComponent>,
                         public IInitializedSubState {
        bool IsInitialized() const override { return calls > 0; }
        void Initialize(IScriptableObjectPool*) override { ++calls; }
        int calls = 0;
    };
    auto* sub = spawner->GetSceneObject()->AddComponent<Initialised>();
    state->_spawnOperations.push_back(sub);
    state->Initialize(nullptr);
    // The first call has made the operation report itself as initialised, and the second must
    // leave it alone.
    state->Initialize(nullptr);
    EXPECT_TRUE(state->IsInitialized());
    EXPECT_EQ(1, sub->calls);
}

// A pool member that counts the returns asked of it.
class CountingMember : public platform::Cloneable<CountingMember, GOPoolMember> {
  public:
    // Counts without returning anything, so the actor stays usable for the second half of the
    // test.
    void ReturnPool() override { ++returns; }
    int returns = 0;
};

TEST_F(SpawnActorStateTest, ReturnToPoolGivesTheActorBackUnlessItIsBeingDestroyedAndFinishesEither) {
    auto* member = SceneObject::Create("Membership")->AddComponent<CountingMember>();
    auto* key = MakeKey<GameObjectPoolMemberBehaviourCVK>("Member");
    auto* returner = platform::DataAsset::Create<ReturnToPoolState>("Return");
    returner->_poolMemberCVK = key;
    auto* pooled = MakeActor("Pooled");
    pooled->VariableBlackboard().InsertVariable(*key,
                                                key->CreateVariable(platform::Ref<GOPoolMember>(member)));
    returner->CheckoutEnter(pooled);
    EXPECT_TRUE(returner->IsFinished());
    EXPECT_EQ(1, member->returns);
    // The same asset is entered again below, so it has to be left first.
    returner->CheckoutExit();

    // Starts at a value that no count can have, so the test also fails if the listener is not
    // called.
    int returnsWhileDestroyed = -1;
    pooled->onActorDestroyed().Add(this, "enter", [&](IActor& actor) {
        // Enters the state while the actor's destruction is under way. It must still finish, or
        // whatever waits for it would be stuck.
        returner->CheckoutEnter(&actor);
        returnsWhileDestroyed = member->returns;
        EXPECT_TRUE(returner->IsFinished());
    });
    // The listener runs before this call returns, so the locals it captured by reference are still
    // alive and its result can be read on the next line.
    platform::DestroyImmediate(pooled->GetSceneObject());
    EXPECT_EQ(1, returnsWhileDestroyed) << "an actor being destroyed is not returned";
}

}  // namespace
}  // namespace varnel
