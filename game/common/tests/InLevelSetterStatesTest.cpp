/*
 * Checks small state behaviours that change tags, positions, events, variables or blackboards when
 * they are entered. A test adds the state to the actor's object, fills its fields, calls
 * CheckoutEnter directly and then inspects the result, without a state machine. Where the main
 * matters the actor is passed in; several states are entered with null because what they need is
 * in their own fields. The equalizer tests extend the same fixture with two blackboards and also
 * call CheckoutExit, to see what outlasts the state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/graph/GraphBlackboard.h"
#include "framework/mains/application/tests/ApplicationKit.h"
#include "game/common/InLevelSetterStates.h"
#include "platform/math/LayerMask.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"

namespace qv {
namespace {

using platform::SceneObject;
using platform::Vector3;

// An actor whose pool keeper hands out copies of any template.
class PooledActor : public platform::Cloneable<PooledActor, varnel::testing::TickingActor> {
  public:
    // Returns null until a test assigns a pool, so the pool has to be set before a spawning state
    // is entered.
    varnel::IGameObjectPoolKeeper* GOPool() override { return pool; }
    varnel::PointerModelGameObjectPool* pool = nullptr;
};

class InLevelSetterStatesTest : public varnel::testing::ApplicationFixture {
  protected:
    template <class S>
    S* State() {
        return actor->GetSceneObject()->AddComponent<S>();
    }
    varnel::GenericKey* Tag(const std::string& id) { return Existing<varnel::GenericKey>(id); }
    // A transform variable of the actor's blackboard pointing at a new object at `at`.
    void Place(TransformField& field, Vector3 at) {
        SceneObject* spot = SceneObject::Create("Spot");
        spot->GetTransform().SetPosition(at);
        Hold(field, "Spot", platform::Ref<platform::Transform>(&spot->GetTransform()));
    }
};

TEST_F(InLevelSetterStatesTest, TagsAreAddedToTheOwnMainAndRemovedFromTheNamedObjectsMain) {
    auto* other = SceneObject::Create("Other")->AddComponent<varnel::testing::StillActor>();
    other->InitializeIfNot();
    other->AddTag("Boss");
    actor->InitializeIfNot();
    auto* add = State<QVAddMainTagOnEnterState>();
    // The actor gets the same tag that the other main already has, so the later removal shows
    // which of the two was affected.
    add->_tagsToAdd = {Tag("Boss"), Tag("Hostile")};
    add->CheckoutEnter(actor);
    EXPECT_TRUE(actor->ContainsTag("Boss") && actor->ContainsTag("Hostile"));
    auto* remove = State<QVRemoveMainTagOnEnterState>();
    // Naming an object redirects the state from the main that enters it to the main on that
    // object.
    remove->_mainObject = other->GetSceneObject();
    remove->_tagsToRemove = {Tag("Boss")};
    remove->CheckoutEnter(actor);
    EXPECT_FALSE(other->ContainsTag("Boss"));
    EXPECT_TRUE(actor->ContainsTag("Boss")) << "the running main keeps its tags";
}

TEST_F(InLevelSetterStatesTest, TheMovementObjectTakesTheNewTagAndLayer) {
    // Gives layer 9 a name, since the state is configured with a layer name and the object reports
    // a number.
    platform::LayerMask::SetLayerName(9, "Enemy");
    auto* change = State<QVChangeTagOnEnter>();
    change->_transformTag = "Enemy";
    change->_layerName = "Enemy";
    // The state acts on the movement transform, here set to the actor's own object so that the
    // result can be read there.
    actor->SetMovementTransform(&actor->GetSceneObject()->GetTransform());
    change->CheckoutEnter(actor);
    EXPECT_EQ(actor->GetSceneObject()->Tag(), "Enemy");
    EXPECT_EQ(actor->GetSceneObject()->Layer(), 9);
}

TEST_F(InLevelSetterStatesTest, ObjectsAreMovedAndSpawnedAtThePlaceInTheMainsBlackboard) {
    auto* move = State<QVChangeObjectPositionOnEnterState>();
    move->_object = SceneObject::Create("Crate");
    Place(move->_spawnPosition, {1, 2, 3});
    move->CheckoutEnter(actor);
    EXPECT_EQ(move->_object->GetTransform().Position(), Vector3(1, 2, 3));

    auto* direct = State<SetPositonOnEnter>();
    direct->_gameObject = move->_object;
    direct->_position = {4, 0, 0};
    // Needs no main, because the position is a plain value in the state and not a blackboard
    // variable.
    direct->CheckoutEnter(nullptr);
    EXPECT_EQ(move->_object->GetTransform().Position(), Vector3(4, 0, 0));

    auto* pooled = SceneObject::Create("Spawner")->AddComponent<PooledActor>();
    // Shares the test's blackboard with the second actor, so the position field copied below
    // resolves to the same spot.
    pooled->SetVariableBlackboard(board);
    auto* keeper = SceneObject::Create("Pool")->AddComponent<varnel::PMDefaultHandledGameObjectPool>();
    // The pool needs its factory before the spawn state asks it for a copy.
    keeper->DefaultFactory = std::make_shared<varnel::DefaultGameObjectPoolFactory>();
    pooled->pool = keeper;
    auto* spawn = pooled->GetSceneObject()->AddComponent<QVSpawnObjectOnEnterState>();
    platform::Template* coin = platform::Template::Create("Coin");
    // Marks the template's root as a pool member, so the copies carry that component too.
    coin->Root()->AddComponent<varnel::GOPoolMember>();
    spawn->_spawnObject = coin->Root();
    spawn->_spawnPosition = move->_spawnPosition;
    spawn->CheckoutEnter(pooled);
    bool placed = false;
    // The prefix match admits a copy whose name has a suffix, and the position separates the
    // spawned copy from an object left elsewhere.
    for (platform::Transform* t : platform::FindObjectsOfType<platform::Transform>())
        placed |= t->GetSceneObject()->Name().starts_with("Coin") && t->Position() == Vector3(1, 2, 3);
    EXPECT_TRUE(placed);
}

TEST_F(InLevelSetterStatesTest, EventsAreRaisedOnEntry) {
    auto* onEnter = State<QVRaiseEventOnEnter>();
    onEnter->_event = Signal("Door");
    auto* state = State<QVRaiseEventState>();
    state->_eventSignal = onEnter->_event;
    // Both states share one signal, so the count of 2 stands for one raise from each.
    auto heard = Heard(*onEnter->_event);
    onEnter->CheckoutEnter(actor);
    state->CheckoutEnter(actor);
    EXPECT_EQ(*heard, 2);
}

TEST_F(InLevelSetterStatesTest, TheIntCopyFinishesOnTheSameEntry) {
    auto* copy = State<OnEnterSetIntToInt>();
    Hold(copy->_from, "Score", 12);
    Hold(copy->_to, "Best", 0);
    copy->CheckoutEnter(actor);
    EXPECT_EQ((Read<int, varnel::intCVK>("Best")), 12);
    // Checked straight after entry with no tick in between, so the state must finish inside
    // CheckoutEnter.
    EXPECT_TRUE(copy->IsFinished());
}

TEST_F(InLevelSetterStatesTest, TheStartingCurrencyIsSetWithTheInventorysNotifications) {
    auto inventory = std::make_shared<varnel::InventoryData>();
    // Starting at 40 separates setting from adding: a result of 100 means set, while adding would
    // give 140.
    inventory->SetItemCount("coin", 40);
    // Starts at a value the state does not set, so the final 100 proves that the listener was
    // called.
    int changedTo = -1;
    inventory->onItemChanged().Add(this, 1,
                                   [&changedTo](const std::string&, int count) { changedTo = count; });
    auto* set = State<OnEnterSetItemCountState>();
    Hold(set->_playerInventory, "Inventory", inventory, true);
    auto* coin = platform::DataAsset::Create<varnel::ItemKeyProvider>("Coin");
    // The provider must yield the same string the inventory uses as its item id, or the state
    // would set a different item.
    coin->SetKey("coin");
    set->_mainCurrencyKey = coin;
    set->_initialMainCurrencyAmount = 100;
    set->CheckoutEnter(nullptr);
    EXPECT_EQ(inventory->GetItemCount("coin"), 100);
    EXPECT_EQ(changedTo, 100);
}

class EqualizerTest : public InLevelSetterStatesTest {
  protected:
    // Runs after the base fixture is built, which State() relies on because it adds the component
    // to the actor's object.
    EqualizerTest() {
        SceneObject* object = SceneObject::Create("Boards");
        graph = object->AddComponent<varnel::GraphBlackboard>();
        framework = object->AddComponent<varnel::ConfigurableBlackboard>();
        equalizer = State<BlackboardEqualizerState>();
        equalizer->_graphBlackboard = graph;
        equalizer->_varnelBlackboard = framework;
    }
    varnel::floatCVK* Float(const std::string& id) { return Existing<varnel::floatCVK>(id); }
    // Dereferences the look-up directly, so the key must already be on the framework board.
    float FrameworkValue(const std::string& id) { return framework->Get<float>(*Float(id))->Value(); }
    float GraphValue(const std::string& id) { return graph->Get<float>(id)->Value(); }

    varnel::GraphBlackboard* graph;
    varnel::ConfigurableBlackboard* framework;
    BlackboardEqualizerState* equalizer;
};

TEST_F(EqualizerTest, AGraphKeyIsCreatedInTheFrameworkWithTheGraphsValueAndStaysLinked) {
    graph->Add<float>("Speed", 3.0f);
    // The framework board has no such key yet; entering the state must create it there with the
    // graph's 3.0.
    equalizer->_equalizedFromGraphToVarnel = {Float("Speed")};
    equalizer->CheckoutEnter(nullptr);
    EXPECT_FLOAT_EQ(FrameworkValue("Speed"), 3.0f);
    equalizer->CheckoutExit();
    // Writes on the side that received the copy, so the link is shown to carry changes back to the
    // graph as well.
    framework->Get<float>(*Float("Speed"))->SetValue(8.0f);
    EXPECT_FLOAT_EQ(GraphValue("Speed"), 8.0f) << "linked after exit";
}

TEST_F(EqualizerTest, FrameworkKeysTakeTheFrameworkValueAndTheAllFlagIgnoresTheList) {
    framework->AddAndCreate(*Float("Health"), 10.0f);
    framework->AddAndCreate(*Float("Armor"), 2.0f);
    graph->Add<float>("Health", 1.0f);
    // Lists one of the two framework keys: the graph's Health goes from 1 to 10, while Armor must
    // not appear in the graph.
    equalizer->_equalizedFromVarnelToGraph = {Float("Health")};
    equalizer->CheckoutEnter(nullptr);
    EXPECT_FLOAT_EQ(GraphValue("Health"), 10.0f);
    EXPECT_EQ(graph->Find("Armor"), nullptr);
    equalizer->CheckoutExit();

    equalizer->_allVariablesFromVarnel = true;
    equalizer->_equalizedFromVarnelToGraph = {Float("Missing")};  // would fail the look-up
    equalizer->CheckoutEnter(nullptr);
    // Armor was in no list, so it can have reached the graph only through the flag, and it arrives
    // with the framework's 2.0.
    EXPECT_FLOAT_EQ(GraphValue("Armor"), 2.0f);
    framework->Get<float>(*Float("Armor"))->SetValue(5.0f);
    EXPECT_FLOAT_EQ(GraphValue("Armor"), 5.0f);
}

TEST_F(InLevelSetterStatesTest, TheToggledDictionaryKeepsTheEnabledRecords) {
    auto* table = platform::DataAsset::Create<ToggledStringDictionary>("Texts");
    // One enabled and one disabled record, so the dictionary must hold a single entry.
    table->_stringSetups = {{true, "a", "1"}, {false, "b", "2"}};
    auto dictionary = table->GetDictionary();
    ASSERT_EQ(dictionary.Count(), 1u);
    EXPECT_EQ(dictionary.Get("a"), "1");
    EXPECT_EQ(table->_stringSetups[0].DefineColor(), platform::Color::green);
    EXPECT_EQ(table->_stringSetups[1].DefineColor(), platform::Color::white);
    // A second enabled record with the key "a" makes the build throw; it does not replace the
    // earlier value.
    table->_stringSetups.push_back({true, "a", "3"});
    EXPECT_THROW(table->GetDictionary(), platform::DuplicateKeyError);
}

}  // namespace
}  // namespace qv
