/*
 * Checks the states that drive a store tile's look and choice: the upgrade display, hovering,
 * selecting, and the preview model of the hovered tile. Each test puts variables on blackboards
 * under fresh keys, hands those keys to a state and enters it directly on a stub actor, without
 * running a tile's state machine. It then changes a variable or the inventory, or raises a
 * button's click, and reads the result back from the blackboards and scene objects. Tests with two
 * tiles give each its own blackboard and share just the one variable through which the tiles
 * affect each other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/mains/actors/MonoActor.h"
#include "framework/ui/store/StoreDisplayerHandlers.h"
#include "framework/ui/store/tests/StoreFixture.h"
#include "platform/core/Boxed.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"

namespace varnel {
namespace {

using platform::DataAsset;
using platform::SceneObject;
using testing::NewKey;
using testing::StoreActorStub;

// The first tile, its blackboard, the player's blackboard, the inventory and the common keys come
// from StoreFixture. This class adds what a test with two tiles needs.
class DisplayerStatesTest : public testing::StoreFixture {
  protected:
    // A second tile with its own blackboard.
    struct Other {
        ConfigurableBlackboard* board =
            SceneObject::Create("Other board")->AddComponent<ConfigurableBlackboard>();
        StoreActorStub actor;
        // The stub actor is how a state entered on it finds this tile's blackboard, so the two are
        // joined before any state can be entered.
        Other() { actor.board = board; }
    };
};

// Costs and sprites are indexed by the item's count. Both lists have three entries, so counts 0 to
// 2 show an entry and a count of 3 is the top level.
TEST_F(DisplayerStatesTest, AnUpgradableTileShowsTheNextLevelOrItsTopLevelLook) {
    auto* costs = NewKey<ListintCVK>("Costs");
    auto* sprites = NewKey<ListSpriteCVK>("Sprites");
    auto* top = NewKey<SpriteCVK>("Top");
    auto* atMax = NewKey<boolCVK>("AtMax");
    std::vector<platform::Ref<platform::Sprite>> levels;
    for (const char* name : {"s0", "s1", "s2"})
        levels.emplace_back(DataAsset::Create<platform::Sprite>(name));
    auto* topSprite = DataAsset::Create<platform::Sprite>("top");
    tileBoard->AddAndCreate<std::shared_ptr<InventoryData>>(*inventoryKey, inventory);
    tileBoard->AddAndCreate<std::vector<int>>(*costs, {5, 10, 20});
    tileBoard->AddAndCreate<ListSpriteCVK::TList>(
        *sprites, std::make_shared<std::vector<platform::Ref<platform::Sprite>>>(levels));
    tileBoard->AddAndCreate<platform::Ref<platform::Sprite>>(*top, topSprite);
    tileBoard->AddAndCreate<bool>(*atMax, false);
    itemKey->Get(*tileBoard)->SetValue("engine");
    auto* state = State<ActiveUpgradableDisplayerState>();
    state->_inventoryData.Key = inventoryKey;
    state->_costList.Key = costs;
    state->_spriteList.Key = sprites;
    state->_itemKey.Key = itemKey;
    state->_maxSprite.Key = top;
    state->_isMaxReached.Key = atMax;
    state->_icon = SceneObject::Create("Icon")->AddComponent<platform::Image>();
    state->_costText = SceneObject::Create("Cost")->AddComponent<platform::Text>();
    SceneObject* onMax = SceneObject::Create("OnMax");
    SceneObject* offMax = SceneObject::Create("OffMax");
    state->_activatedOnMax = {onMax};
    state->_deactivatedOnMax = {offMax};
    // Set before entry, so the first group of checks covers what entering alone shows, without any
    // inventory change.
    inventory->SetItemCount("engine", 2);

    state->CheckoutEnter(&tile);
    // Count 2 picks the third entry of each list: sprite s2 and cost 20.
    EXPECT_EQ(state->_icon->sprite.Get(), levels[2].Get());
    EXPECT_EQ(state->_costText->GetText(), "20");
    EXPECT_FALSE(Flag(atMax));
    EXPECT_FALSE(onMax->ActiveSelf());
    EXPECT_TRUE(offMax->ActiveSelf());

    // A change of an unrelated item comes first and must not disturb the display. The engine then
    // goes from 2 to 3, which reaches the size of the lists.
    inventory->AddItem("coin", 5);
    inventory->AddItem("engine", 1);
    EXPECT_EQ(state->_icon->sprite.Get(), topSprite);
    EXPECT_EQ(state->_costText->GetText(), "20") << "the cost text stays at the top level";
    EXPECT_TRUE(Flag(atMax));
    EXPECT_TRUE(onMax->ActiveSelf());
    EXPECT_FALSE(offMax->ActiveSelf());

    state->CheckoutExit();
    // A count of 0 is far below the top level, so a state still listening would turn the flag back
    // to false.
    inventory->SetItemCount("engine", 0);
    EXPECT_TRUE(Flag(atMax)) << "after exit the count is not followed";
}

TEST_F(DisplayerStatesTest, TilesSharingTheHoveredObjectAreHoveredOneAtATimeAndAHoveredTileWritesNothing) {
    auto* hovered = NewKey<boolCVK>("Hovered");
    auto* hoveredObject = NewKey<GameObjectCVK>("HoveredObject");
    Other other;
    // One variable placed on both blackboards. Writing it through one tile is seen by the other,
    // which is how a newly hovered tile makes the previous one let go.
    auto shared = hoveredObject->CreateVariable(platform::Ref<SceneObject>());
    for (ConfigurableBlackboard* board : {tileBoard, other.board}) {
        // The hovered flag, unlike the shared object, is a separate variable on each board, so the
        // tiles can disagree about it.
        board->AddAndCreate<bool>(*hovered, false);
        board->SetValueOrCreateNewAndSet(*hoveredObject, IVariableBlackboard::VariablePtr(shared));
    }
    // Enters a hover state with its own button on the given tile. The state's scene object is the
    // value later expected in the shared variable.
    auto hover = [&](const std::string& name, StoreActorStub& actor) {
        auto* state = State<StoreItemHoverHandlerState>(name);
        state->_isHoveredCVK = hovered;
        state->_hoveredButtonCVK = hoveredObject;
        state->_hoverButton = SceneObject::Create(name + " button")->AddComponent<platform::Button>();
        state->CheckoutEnter(&actor);
        return state;
    };
    StoreItemHoverHandlerState* first = hover("First", tile);
    StoreItemHoverHandlerState* second = hover("Second", other.actor);

    first->_hoverButton->onClick().Raise();
    EXPECT_EQ(shared->Value().Get(), first->GetSceneObject());
    EXPECT_TRUE(hovered->Get(*tileBoard)->Value());
    EXPECT_FALSE(hovered->Get(*other.board)->Value());

    // The second press has to clear the first tile's flag as well as set its own. The first tile
    // can learn of it only through the shared variable.
    second->_hoverButton->onClick().Raise();
    EXPECT_FALSE(hovered->Get(*tileBoard)->Value());
    EXPECT_TRUE(hovered->Get(*other.board)->Value());

    // A tile that holds itself hovered does not write, whatever the shared object says.
    shared->SetValue(first->GetSceneObject());
    // Set by hand after the shared object, because the tiles follow that object and the write
    // above would otherwise decide this flag. The second tile now counts itself hovered while the
    // shared variable names the first.
    hovered->Get(*other.board)->SetValue(true);
    second->_hoverButton->onClick().Raise();
    // Had the press written, the shared variable would name the second tile.
    EXPECT_EQ(shared->Value().Get(), first->GetSceneObject());
}

TEST_F(DisplayerStatesTest, TheSelectButtonSelectsAnOwnedItemForEveryTileOfTheSharedKey) {
    auto* isSelected = NewKey<boolCVK>("Selected");
    auto* selectedKey = NewKey<stringCVK>("SelectedItem");
    // The chosen key is held on the player's blackboard, the one place both tiles look, so there
    // is a single choice for all of them.
    player->AddAndCreate<std::string>(*selectedKey, "");
    Other other;
    // The second tile starts with its item obtained, while the first does not. The same press
    // therefore has different results on the two.
    other.board->AddAndCreate<bool>(*obtained, true);
    other.board->AddAndCreate<std::string>(*itemKey, "shield");
    for (ConfigurableBlackboard* board : {tileBoard, other.board})
        board->AddAndCreate<bool>(*isSelected, false);
    itemKey->Get(*tileBoard)->SetValue("sword");
    // Both states get the same keys and differ in the actor they enter on, so each reads its own
    // tile's item and flags but the same selected key.
    auto select = [&](const std::string& name, StoreActorStub& actor) {
        auto* state = State<StoreItemSelectedHandlerState>(name);
        state->_isObtainedCVK = obtained;
        state->_isSelectedCVK = isSelected;
        state->_itemKeyCVK = itemKey;
        state->_playerInventoryKey = playerKey;
        state->_selectedItemKeyCVK = selectedKey;
        state->_selectionButton = SceneObject::Create(name + " button")->AddComponent<platform::Button>();
        state->CheckoutEnter(&actor);
        return state;
    };
    StoreItemSelectedHandlerState* sword = select("Sword", tile);
    StoreItemSelectedHandlerState* shield = select("Shield", other.actor);
    IVariable<std::string>* chosen = selectedKey->Get(*player);

    sword->_selectionButton->onClick().Raise();
    EXPECT_EQ(chosen->Value(), "") << "an item not obtained is not selected";
    shield->_selectionButton->onClick().Raise();
    EXPECT_EQ(chosen->Value(), "shield");
    EXPECT_TRUE(isSelected->Get(*other.board)->Value());
    // The flag is written directly, without going through the inventory, since the select state
    // looks at this variable to decide.
    obtained->Get(*tileBoard)->SetValue(true);
    sword->_selectionButton->onClick().Raise();
    EXPECT_EQ(chosen->Value(), "sword");
    EXPECT_TRUE(Flag(isSelected));
    // Nothing was pressed on the shield's tile: it loses its selection because the shared key no
    // longer names its item.
    EXPECT_FALSE(isSelected->Get(*other.board)->Value());
}

TEST_F(DisplayerStatesTest, TheHoveredTilesModelIsShownAtTheDisplayPointAndGoesWithTheHover) {
    auto* hoveredObject = NewKey<GameObjectCVK>("HoveredObject");
    auto* point = NewKey<TransformCVK>("Point");
    auto* preview = NewKey<stringCVK>("Preview");
    auto* display = NewKey<GameObjectCVK>("Display");
    auto* name = NewKey<stringCVK>("Name");
    SceneObject* spot = SceneObject::Create("Spot");
    // A position away from the origin, so that a model left at the default place would fail the
    // check.
    spot->GetTransform().SetPosition({4, 0, 2});
    tileBoard->AddAndCreate<platform::Ref<SceneObject>>(*hoveredObject, nullptr);
    tileBoard->AddAndCreate<platform::Ref<platform::Transform>>(*point, &spot->GetTransform());
    tileBoard->AddAndCreate<std::string>(*preview, "");
    // The hovered tile: an actor whose blackboard holds its item's data.
    SceneObject* hoveredTile = SceneObject::Create("Hovered tile");
    auto* hoveredBoard = hoveredTile->AddComponent<ConfigurableBlackboard>();
    // The state starts from a plain scene object and has to reach the item's data through this
    // actor's blackboard and then the item blackboard stored on it.
    hoveredTile->AddComponent<MonoActor>()->_varnelVariableBlackboard = hoveredBoard;
    ScriptableVariableBlackboard* data = ItemData("Hat", 1);
    SceneObject* model = SceneObject::Create("Hat model");
    model->SetActive(false);
    data->SetValueOrCreateNewAndSet(*display, platform::Boxed(platform::Ref<SceneObject>(model)));
    data->SetValueOrCreateNewAndSet(*name, platform::Boxed(std::string("Top hat")));
    // Last link of the chain: the hovered tile's board names the data that holds the model and the
    // item name.
    hoveredBoard->AddAndCreate<platform::InterfaceRef<IVariableBlackboard>>(*itemBoard, data);
    auto* state = State<OnChangeHoveredDisplayerSetDisplayedPrefabState>();
    state->_hoveringObject.Key = hoveredObject;
    state->_displayPoint.Key = point;
    state->_itemNameVariableForSetting.Key = preview;
    state->_itemBlackboard.Key = itemBoard;
    state->_displayPrefab.Key = display;
    state->_itemNameInRepresentation.Key = name;
    state->CheckoutEnter(&tile);
    // Nothing is hovered yet, so entry alone must not create a model.
    EXPECT_EQ(state->CurrentInstance(), nullptr);

    hoveredObject->Get(*tileBoard)->SetValue(hoveredTile);
    ASSERT_NE(state->CurrentInstance(), nullptr);
    // The reference is taken while the model exists and turns false once the model is destroyed,
    // which lets the test see the removal after CurrentInstance has become null.
    platform::Ref<SceneObject> shown(state->CurrentInstance());
    EXPECT_EQ(shown->GetTransform().Position(), (platform::Vector3{4, 0, 2}));
    EXPECT_EQ(preview->Get(*tileBoard)->Value(), "Top hat");
    hoveredObject->Get(*tileBoard)->SetValue(nullptr);
    // The removal is checked after a step, so it need not be finished within the SetValue call.
    Step();
    EXPECT_FALSE(shown);
    EXPECT_EQ(state->CurrentInstance(), nullptr);
}

}  // namespace
}  // namespace varnel
