/*
 * Runs the store helper, the market visuals and the count and name texts over a live player
 * inventory and real blackboards, and checks the models and texts they settle on. The base fixture
 * stocks the blackboards with item data, models and selections and then enters the helper, so a
 * test can go straight to changing a selection or a count. The market tests add a store blackboard
 * through which a visual finds that same helper. Visuals and the coin text act during Step(), so
 * their tests step before checking and again after a destroy.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "framework/ui/InventoryRepresentationKeeper.h"
#include "framework/ui/store/CountTexts.h"
#include "framework/ui/store/ItemRepresentationList.h"
#include "framework/ui/store/MarketVisuals.h"
#include "framework/ui/store/tests/StoreFixture.h"
#include "platform/core/Boxed.h"
#include "platform/math/Random.h"
#include "platform/objects/Transform.h"

namespace varnel {
namespace {

using platform::DataAsset;
using platform::SceneObject;
using testing::NewKey;
using Strings = std::vector<std::string>;

// Hats "red" and "blue" and shoes "boot", each with its model; the helper follows the player
// inventory and the keeper of the global blackboard "Player".
class VisualsTest : public testing::StoreFixture {
  protected:
    VisualsTest() {
        std::vector<ItemKPToSVBPair> pairs;
        // Category and model live as variables in each item's own data blackboard, under the same
        // two keys the helper receives below as itemCategoryCVK and itemUsablePrefabCVK; with
        // other keys it would find neither.
        for (const auto& [key, category] : {std::pair{"red", "hat"}, {"blue", "hat"}, {"boot", "shoes"}}) {
            ScriptableVariableBlackboard* data = ItemData(key, 1);
            data->SetValueOrCreateNewAndSet(*categoryKey, platform::Boxed(std::string(category)));
            SceneObject* model = SceneObject::Create(std::string(key) + " model");
            // The models are inactive templates: a market visual shows a clone, hence the name
            // "blue model(Clone)" further down.
            model->SetActive(false);
            models[key] = model;
            data->SetValueOrCreateNewAndSet(*modelKey, platform::Boxed(platform::Ref<SceneObject>(model)));
            pairs.push_back({Item(key), data});
        }
        auto* list = DataAsset::Create<ItemRepresentationList>("Items");
        list->SetPairs(pairs);
        auto keeper = std::make_shared<InventoryRepresentationKeeper>();
        keeper->_itemRepresentationLists = {list};
        keeper->Initialize();
        player->AddAndCreate<std::shared_ptr<InventoryRepresentationKeeper>>(*keeperKey, keeper);
        player->AddAndCreate<std::string>(*selectedHat, "");
        // Stays "red" in all tests, so a model other than red's shows that the first hat entry
        // decided and not this one.
        player->AddAndCreate<std::string>(*otherHat, "red");
        helper->inventoryData.Options = helper->inventoryRepKeeper.Options = VariableFieldOptions::Global;
        helper->inventoryData.BlackboardKey = helper->inventoryRepKeeper.BlackboardKey = playerKey;
        helper->inventoryData.Key = inventoryKey;
        helper->inventoryRepKeeper.Key = keeperKey;
        helper->categorySelectedKeyFields = {{"hat", selectedHat}, {"hat", otherHat}};
        helper->itemUsablePrefabCVK = modelKey;
        helper->itemCategoryCVK = categoryKey;
        // Entered last, once its fields are filled. No tile is passed: the inventory and keeper
        // fields are Global and go through playerKey.
        helper->CheckoutEnter(nullptr);
    }
    void Select(const std::string& key) { selectedHat->Get(*player)->SetValue(key); }

    stringCVK* categoryKey = NewKey<stringCVK>("Category");
    GameObjectCVK* modelKey = NewKey<GameObjectCVK>("Model");
    InventoryRepresentationKeeperCVK* keeperKey = NewKey<InventoryRepresentationKeeperCVK>("Keeper");
    stringCVK* selectedHat = NewKey<stringCVK>("SelectedHat");
    stringCVK* otherHat = NewKey<stringCVK>("OtherHat");
    std::map<std::string, SceneObject*> models;
    StoreItemsHelper* helper = State<StoreItemsHelper>("Helper");
};

TEST_F(VisualsTest, TheSelectedItemOfTheFirstEntryOfACategoryGivesTheModel) {
    inventory->SetItemCount("blue", 1);
    Select("blue");
    // The argument supplies the category only: red is a hat, the first hat entry says blue, so
    // blue's model comes back.
    EXPECT_EQ(helper->GetDynamicUsablePrefab(Item("red")), models["blue"]);
    EXPECT_EQ(inventory->GetItemCount("red"), 1) << "the reference item is owned from its first use on";
    EXPECT_EQ(log.Messages(), Strings{});
    // The two questions differ: boot has item data in the keeper's list, but the inventory holds
    // none.
    EXPECT_TRUE(helper->RepresentationExists("boot"));
    EXPECT_FALSE(helper->HasItem("boot"));
}

TEST_F(VisualsTest, AMissingSelectionLogsTheCategoryAndPicksARandomOwnedItemOfIt) {
    inventory->SetItemCount("blue", 1);
    inventory->SetItemCount("boot", 1);
    Select("green");
    // Seeding twice with 7 makes this draw a forecast of the helper's own. It holds as long as the
    // helper draws once, from the two owned hats in the order red, blue; boot is owned too but is
    // of another category.
    platform::Random::InitState(7);
    const int expected = platform::Random::Range(0, 2);
    platform::Random::InitState(7);
    const SceneObject* chosen = helper->GetDynamicUsablePrefab(Item("red"));
    EXPECT_EQ(chosen, expected == 0 ? models["red"] : models["blue"]);
    EXPECT_EQ(log.Messages(), Strings{"Category : hat"});
    EXPECT_EQ(helper->GetUsablePrefabsByCategory("hat"),
              (std::vector<const SceneObject*>{models["red"], models["blue"]}));
}

class MarketVisualTest : public VisualsTest {
  protected:
    // The base constructor has already entered the helper and the members below are initialized,
    // so the body can publish the helper's scene object in the store blackboard and register that
    // globally.
    MarketVisualTest() {
        storeKey->SetVariableConfigKeyID("Store");
        store->AddAndCreate<platform::Ref<SceneObject>>(*managerKey, helper->GetSceneObject());
        GlobalBlackboardKeeper::Add(*storeKey, *store);
    }
    // Builds the object inactive so that the component's fields are in place before it wakes;
    // SetActive(true) comes last for that reason. Without the manager, the visual is given a key
    // that the store blackboard has no variable for.
    DynamicMarketVisual* Visual(const std::string& name, bool withManager = true) {
        auto* object = SceneObject::Create(name);
        object->SetActive(false);
        auto* visual = object->AddComponent<DynamicMarketVisual>();
        auto* placeholder = SceneObject::Create(name + " default");
        placeholder->GetTransform().SetParent(&object->GetTransform());
        visual->DefaultModel = placeholder;
        visual->DefaultVisualKey = Item("red");
        visual->StoreItemsBlackboardKey = storeKey;
        visual->StoreItemsManagerCVK = withManager ? managerKey : NewKey<GameObjectCVK>("Absent");
        object->SetActive(true);
        return visual;
    }

    BlackboardKey* storeKey = DataAsset::Create<BlackboardKey>("Store");
    ConfigurableBlackboard* store = SceneObject::Create("Store")->AddComponent<ConfigurableBlackboard>();
    GameObjectCVK* managerKey = NewKey<GameObjectCVK>("Manager");
};

TEST_F(MarketVisualTest, EachVisualReplacesOnlyItsOwnInstance) {
    Select("red");
    DynamicMarketVisual* first = Visual("First");
    DynamicMarketVisual* second = Visual("Second");
    // A Ref tests false once its object is destroyed, which is how the check below sees that the
    // placeholder is gone; a raw pointer could not tell.
    platform::Ref<SceneObject> placeholder(first->VisualInstance());
    Step();
    ASSERT_NE(first->VisualInstance(), nullptr);
    EXPECT_FALSE(placeholder) << "the default model goes at the first refresh";
    EXPECT_EQ(first->VisualInstance()->GetTransform().Parent(), first->GetTransform());
    EXPECT_NE(first->VisualInstance(), second->VisualInstance());
    EXPECT_EQ(helper->VisualRecievers().size(), 2u);
    EXPECT_EQ(log.Messages(), (Strings{"Market visual changed to " + first->GetSceneObject()->ToString(),
                                       "Market visual changed to " + second->GetSceneObject()->ToString()}));

    platform::Ref<SceneObject> secondShown(second->VisualInstance());
    // Called on one visual directly, not through the helper: the second must keep the very
    // instance it had.
    first->RefreshVisual(models["blue"]);
    Step();
    EXPECT_TRUE(secondShown);
    EXPECT_EQ(first->VisualInstance()->Name(), "blue model(Clone)");

    platform::Destroy(first->GetSceneObject());
    Step();
    EXPECT_EQ(helper->VisualRecievers().size(), 1u) << "a destroyed visual unassigns itself";
}

TEST_F(MarketVisualTest, WithoutTheStoreVariableTheDefaultModelStays) {
    DynamicMarketVisual* visual = Visual("Lonely", false);
    SceneObject* placeholder = visual->VisualInstance();
    Step();
    // With no helper found, the visual neither replaces its default model nor enters the helper's
    // list of receivers.
    EXPECT_EQ(visual->VisualInstance(), placeholder);
    EXPECT_EQ(helper->VisualRecievers().size(), 0u);
}

TEST_F(VisualsTest, TheCoinTextFollowsOneInventoryOnceAndLetsGoWhenDestroyed) {
    auto* event = DataAsset::Create<EventSignalContainer>("Ready");
    auto* object = SceneObject::Create("Coins");
    auto* text = object->AddComponent<CoinText>();
    text->InitializeEvent = event;
    text->_playerInventoryKey = playerKey;
    text->_playerInventoryCVK = inventoryKey;
    text->_currencyKey = coin;
    text->textMesh = object->AddComponent<platform::Text>();
    Step();
    EXPECT_EQ(log.Messages(), Strings{"Initialize event : Ready"});
    inventory->SetItemCount("coin", 3);
    EXPECT_EQ(text->textMesh->GetText(), "") << "not shown before the event";
    event->Raise();
    // A second raise must not subscribe again, or the later AddItem() would be handled twice.
    event->Raise();
    EXPECT_EQ(text->textMesh->GetText(), "3");
    EXPECT_EQ(inventory->onItemChanged().Count(), 1) << "one subscription however often it is raised";
    inventory->AddItem("coin", 2);
    EXPECT_EQ(text->textMesh->GetText(), "5");
    inventory->AddItem("boot", 9);
    EXPECT_EQ(text->textMesh->GetText(), "5");

    platform::Destroy(object);
    Step();
    EXPECT_FALSE(inventory->onItemChanged().HasSubscribers());
    // Nothing is checked after this raise: it must simply not reach the destroyed text.
    event->Raise();
}

TEST_F(VisualsTest, TheCountTextAndTheStringTextFollowTheirValues) {
    DefaultPlayerInventory::SetInventory(inventory);
    auto* object = SceneObject::Create("Count");
    auto* display = object->AddComponent<DefaultPlayerItemCountTextDisplay>();
    display->_key = coin;
    display->_text = object->AddComponent<platform::Text>();
    inventory->SetItemCount("coin", 4);
    // Shows the count that already stands and starts following the inventory installed by
    // SetInventory(), which therefore comes first.
    display->OnApplicationPrepare(false);
    EXPECT_EQ(display->_text->GetText(), "4");
    inventory->AddItem("coin", 1);
    EXPECT_EQ(display->_text->GetText(), "5");

    auto* name = NewKey<stringCVK>("Name");
    tileBoard->AddAndCreate<std::string>(*name, "Hat");
    auto* mirror = State<OnChangeStringSetText>("Mirror");
    mirror->_textString.Key = name;
    mirror->_text = SceneObject::Create("Label")->AddComponent<platform::Text>();
    mirror->CheckoutEnter(&tile);
    EXPECT_EQ(mirror->_text->GetText(), "Hat");
    name->Get(*tileBoard)->SetValue("Cap");
    EXPECT_EQ(mirror->_text->GetText(), "Cap");
    mirror->CheckoutExit();
    // After CheckoutExit() the subscription is gone, so the label keeps the last text it was
    // given.
    name->Get(*tileBoard)->SetValue("Boot");
    EXPECT_EQ(mirror->_text->GetText(), "Cap");
}

}  // namespace
}  // namespace varnel
