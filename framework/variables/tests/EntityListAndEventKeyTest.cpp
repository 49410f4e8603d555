/*
 * Checks the keys for actors, actor states, main behaviours, conditions and events, and the
 * variables they create. Most tests let a key make its variable and find it again on a blackboard,
 * then work on the collection or reference inside. Elements go in directly or boxed, where the box
 * may hold a derived object, an interface handle, nothing, or a value of the wrong type. Actors
 * and assets are also destroyed while still referenced, to show that their handles then read null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/events/EventKeys.h"
#include "framework/mains/keys/MainKeys.h"
#include "framework/mains/keys/MainListKeys.h"
#include "framework/states/StateKeys.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Adds nothing to Actor, yet one instance can be passed as Actor, IActor and IMainBehaviour, which
// the conversions in these tests rely on.
class PlainActor : public platform::Cloneable<PlainActor, Actor> {};

// The smallest state: nothing but its identity.
class StubState : public IActorState {
  public:
    const std::string& Name() const override { return _name; }
    IMainBehaviour* Main() const override { return nullptr; }
    bool IsRunning() const override { return false; }
    bool IsFinished() const override { return false; }
    bool IsPoolableScriptableObject() const override { return false; }
    void CheckoutEnter(IMainBehaviour*) override {}
    void CheckoutExit() override {}
    void CheckoutInstant(IMainBehaviour*) override {}
    IActorState* RealReference() override { return this; }
    StateEvent& onStateFinish() override { return _onStateFinish; }
    // Returns itself and leaves both pools alone, in keeping with IsPoolableScriptableObject being
    // false.
    IActorState* GetPluggableInstance(IScriptableObjectPool*, IGameObjectPoolKeeper*) override {
        return this;
    }
    void UpdateDataRecursively(IMainBehaviour*) override {}
    void HandleIfPluggableInstance() override {}

  private:
    std::string _name = "stub";
    StateEvent _onStateFinish;
};

class EntityListAndEventKeyTest : public platform::testing::WorldFixture {
  protected:
    template <class K>
    static K* Key(const char* id) {
        // The callback stores in _id the same text that is passed to Create.
        return platform::DataAsset::Create<K>(id, [id](K& key) { key._id = id; });
    }
    // Inserts the key's own new variable and finds it again through the key.
    template <class K>
    auto* Installed(const char* id) {
        // The key is created here and not handed out, so a test that needs the key afterwards
        // creates and inserts it by hand, as the event test does.
        K* key = Key<K>(id);
        auto variable = key->CreateVariable();
        board.InsertVariable(*key, variable);
        auto* found = key->Get(board);
        // The lookup has to yield the same object that was inserted, so changes made through the
        // returned pointer reach the variable on the board.
        EXPECT_EQ(found, variable.get()) << id;
        return found;
    }
    // The actor is a component of a scene object of its own, so destroying that scene object takes
    // the actor with it.
    static PlainActor* MakeActor(const char* name) {
        return platform::SceneObject::Create(name)->AddComponent<PlainActor>();
    }

    ConfigurableBlackboard& board =
        *platform::SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
};

TEST_F(EntityListAndEventKeyTest, ListKeysCreateTheirVariableClassHoldingAnEmptyCollection) {
    auto* actors = Installed<ListActorCVK>("actors");
    auto* actorList = dynamic_cast<ListCustomVariable<platform::Ref<Actor>>*>(actors);
    ASSERT_NE(actorList, nullptr);
    ASSERT_NE(actorList->Value(), nullptr);
    EXPECT_TRUE(actorList->Value()->empty());
    EXPECT_TRUE(actorList->IsEngineObject());
    // A default-constructed key is enough here, as the element type depends on the key's class and
    // not on its id.
    EXPECT_EQ(ListActorCVK().ElementType(), platform::TypeOf<Actor>());

    auto* states = Installed<ListHashSetIActorStateCVK>("states");
    auto* stateSet = dynamic_cast<ListHashSetCustomVariable<platform::InterfaceRef<IActorState>>*>(states);
    ASSERT_NE(stateSet, nullptr);
    ASSERT_NE(stateSet->Value(), nullptr);
    EXPECT_EQ(stateSet->Value()->Count(), 0);
    // False here, unlike the actor list above: the elements are interface references, and a state
    // such as StubState need not be an engine object.
    EXPECT_FALSE(stateSet->IsEngineObject());
    EXPECT_EQ(ListHashSetIActorStateCVK().ElementType(), platform::TypeOf<IActorState>());

    auto* actorSignals = Installed<SignalingListIActorCVK>("actorSignals");
    using ActorSignals = SignalingListCustomVariable<platform::InterfaceRef<IActor>, platform::Ref<Actor>>;
    // The cast checks both parameters: IActor as the element seen by users and Actor as the class
    // for authored entries.
    ASSERT_NE(dynamic_cast<ActorSignals*>(actorSignals), nullptr);
    ASSERT_NE(actorSignals->Value(), nullptr);
    EXPECT_EQ(actorSignals->Value()->Count(), 0);
    EXPECT_EQ(SignalingListIActorCVK().ElementType(), platform::TypeOf<IActor>());

    auto* mainSignals = Installed<SignalingListIMainBehaviourCVK>("mainSignals");
    using MainSignals =
        SignalingListCustomVariable<platform::InterfaceRef<IMainBehaviour>, platform::Ref<MainBehaviour>>;
    ASSERT_NE(dynamic_cast<MainSignals*>(mainSignals), nullptr);
    ASSERT_NE(mainSignals->Value(), nullptr);
    EXPECT_EQ(SignalingListIMainBehaviourCVK().ElementType(), platform::TypeOf<IMainBehaviour>());
}

TEST_F(EntityListAndEventKeyTest, StateSetHoldsEachStateOnce) {
    auto* states = Installed<ListHashSetIActorStateCVK>("states");
    auto& set = dynamic_cast<ListHashSetCustomVariable<platform::InterfaceRef<IActorState>>&>(*states);
    StubState a, b;
    // The repeated a is dropped, which leaves a and b. Adding b again changes nothing, so the
    // count stays at 2 until a is removed.
    set.AddRange({&a, &a, &b});
    set.Add(&b);
    ASSERT_EQ(set.Value()->Count(), 2);
    set.Remove(&a);
    EXPECT_EQ(set.Value()->Count(), 1);
    EXPECT_TRUE(set.Value()->Contains(&b));
}

TEST_F(EntityListAndEventKeyTest, ActorSignalListTakesAuthoredActorsAndForgetsDestroyedOnes) {
    auto* created = Installed<SignalingListIActorCVK>("actorSignals");
    auto& variable =
        dynamic_cast<SignalingListCustomVariable<platform::InterfaceRef<IActor>, platform::Ref<Actor>>&>(
            *created);
    PlainActor* a = MakeActor("a");
    PlainActor* b = MakeActor("b");
    int adds = 0;
    int removes = 0;
    variable.Value()->onAdd().Add(&adds, 1, [&](auto&, const auto&) { ++adds; });
    variable.Value()->onRemove().Add(&removes, 1, [&](auto&, const auto&) { ++removes; });

    variable.Add(a);
    // The boxed way in raises the same add event as the direct one, hence two adds.
    variable.AddBoxed(platform::Boxed(platform::InterfaceRef<IActor>(b)));
    EXPECT_EQ(adds, 2);
    EXPECT_EQ(variable.Value()->At(1).Get(), b);

    // A handle to a destroyed actor reads absent and still finds its entry.
    platform::InterfaceRef<IActor> held = variable.Value()->At(0);
    platform::DestroyImmediate(a->GetSceneObject());
    EXPECT_EQ(variable.Value()->At(0).Get(), nullptr);
    // Finding the entry must not depend on the object being alive, or dead entries could never be
    // removed through their handle.
    EXPECT_TRUE(variable.Value()->Set().contains(held));
    variable.Remove(held);
    // Removing a dead entry still raises the remove event, and only b is left.
    EXPECT_EQ(removes, 1);
    EXPECT_EQ(variable.Value()->Count(), 1);

    // Authored actors are taken in as the abstract element.
    SignalingList<platform::InterfaceRef<IActor>, platform::Ref<Actor>> authored;
    authored._concreteList = {platform::Ref<Actor>(b)};
    // Takes the authored Actor references over as IActor elements, so it has to follow the filling
    // of _concreteList.
    authored.InitializeIfNot();
    EXPECT_EQ(authored.At(0).Get(), static_cast<IActor*>(b));
}

TEST_F(EntityListAndEventKeyTest, InterfaceListsTakeBoxedAbsentAndImplementingElements) {
    auto& actors =
        dynamic_cast<SignalingListCustomVariable<platform::InterfaceRef<IActor>, platform::Ref<Actor>>&>(
            *Installed<SignalingListIActorCVK>("actorSignals"));
    PlainActor* a = MakeActor("a");
    // An empty box is stored as a null element and counts as an entry.
    actors.AddBoxed(platform::Boxed());
    actors.AddBoxed(platform::Boxed(platform::Ref<PlainActor>(a)));
    actors.AddRangeBoxed({platform::Boxed(a)});
    // The null entry plus the same actor twice, once boxed as a reference and once as a raw
    // pointer. Unlike the state set, this list keeps duplicates.
    ASSERT_EQ(actors.Value()->Count(), 3);
    EXPECT_EQ(actors.Value()->At(0).Get(), nullptr);
    EXPECT_EQ(actors.Value()->At(1).Get(), static_cast<IActor*>(a));
    EXPECT_EQ(actors.Value()->At(2).Get(), static_cast<IActor*>(a));
    EXPECT_THROW(actors.AddBoxed(platform::Boxed(5)), platform::TypeMismatchError);
    // Being an engine object is not enough: a scene object does not implement IActor, so it is
    // refused just like the number 5.
    EXPECT_THROW(actors.AddBoxed(platform::Boxed(platform::SceneObject::Create("not an actor"))),
                 platform::TypeMismatchError);

    auto& states = dynamic_cast<ListHashSetCustomVariable<platform::InterfaceRef<IActorState>>&>(
        *Installed<ListHashSetIActorStateCVK>("states"));
    StubState plain;
    states.AddBoxed(platform::Boxed(&plain));
    states.AddBoxed(platform::Boxed());
    // Null is a member like any other in the set, so the plain state and the empty box make two.
    EXPECT_EQ(states.Value()->Count(), 2);
    EXPECT_TRUE(states.Value()->Contains(&plain));
    EXPECT_TRUE(states.Value()->Contains(nullptr));
    // The match is on the state the box points to, so a new box around the same pointer removes
    // it.
    states.RemoveBoxed(platform::Boxed(&plain));
    EXPECT_FALSE(states.Value()->Contains(&plain));
    EXPECT_THROW(states.AddBoxed(platform::Boxed(std::string("state"))), platform::TypeMismatchError);
}

TEST_F(EntityListAndEventKeyTest, ReferenceVariablesTakeBoxedAbsentAndDerivedObjects) {
    PlainActor* a = MakeActor("a");
    // No board is involved here, since boxed values can be set on a variable straight from its
    // key.
    auto main = Key<IMainBehaviourCVK>("main")->CreateVariable();
    main->SetBoxedValue(platform::Boxed(platform::Ref<PlainActor>(a)));
    EXPECT_EQ(main->Value().Get(), static_cast<IMainBehaviour*>(a));
    // For a reference variable an empty box means null and clears it, whereas a box with a value
    // of the wrong type throws.
    main->SetBoxedValue(platform::Boxed());
    EXPECT_EQ(main->Value().Get(), nullptr);
    EXPECT_THROW(main->SetBoxedValue(platform::Boxed(1.5f)), platform::TypeMismatchError);

    auto actor = Key<ActorCVK>("actor")->CreateVariable();
    actor->SetBoxedValue(platform::Boxed(a));
    EXPECT_EQ(actor->Value().Get(), a);
    // Goes from interface to class: the box holds an IMainBehaviour handle, and the variable
    // accepts it because the object behind it is an Actor.
    actor->SetBoxedValue(platform::Boxed(platform::InterfaceRef<IMainBehaviour>(a)));
    EXPECT_EQ(actor->Value().Get(), a);
    actor->SetBoxedValue(platform::Boxed());
    EXPECT_EQ(actor->Value().Get(), nullptr);

    auto state = Key<IConditionCVK>("condition")->CreateVariable();
    // The variable is new, so this shows that an empty box is accepted, not that an earlier value
    // is cleared.
    state->SetBoxedValue(platform::Boxed());
    EXPECT_EQ(state->Value().Get(), nullptr);
}

TEST_F(EntityListAndEventKeyTest, EventKeysHoldTheirEvents) {
    auto* actorEventKey = Key<ActorEventCVK>("onCanQueue");
    auto event = std::make_shared<ActorEvent>();
    // The variable shares the event passed in and does not make its own. That is why a listener
    // added to the local event hears the Invoke that goes through the board.
    board.InsertVariable(*actorEventKey, actorEventKey->CreateVariable(event));
    PlainActor* actor = MakeActor("user");
    std::vector<Actor*> heard;
    // The address of heard serves as owner and 1 as id of the listener, while the lambda appends
    // the actor it is given.
    event->AddListener(
        ActorEvent::DelegateType::FromLambda(&heard, 1, [&](Actor* a) { heard.push_back(a); }));
    actorEventKey->Get(board)->Value()->Invoke(actor);
    EXPECT_EQ(heard, std::vector<Actor*>{actor});

    auto* panelKey = Key<PanelEventSignalContainerCVK>("panelShown");
    auto* asset = platform::DataAsset::Create<PanelEventSignalContainer>("PanelShown");
    board.InsertVariable(*panelKey, panelKey->CreateVariable(asset));
    ASSERT_NE(panelKey->Get(board), nullptr);
    EXPECT_EQ(panelKey->Get(board)->Value().Get(), asset);
    platform::DestroyImmediate(asset);
    // Only the asset is gone; the variable stays on the board and its reference reads null.
    EXPECT_EQ(panelKey->Get(board)->Value().Get(), nullptr);
}

}  // namespace
}  // namespace varnel
