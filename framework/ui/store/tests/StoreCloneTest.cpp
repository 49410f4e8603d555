/*
 * Builds one tile with the store components, lets it gather run-time state, copies it and inspects
 * the copy. References to parts of the tile must lead to the matching parts of the copy, while
 * references to shared key assets must stay the same. Plain authored values carry over, but
 * initialization and the slot's occupant must not. The copy is therefore made last, after the
 * original has been activated, initialized and given an object to hold.
 */
#include <gtest/gtest.h>

#include "framework/ui/store/CountTexts.h"
#include "framework/ui/store/CustomizationSlots.h"
#include "framework/ui/store/DisplayerBlackboards.h"
#include "framework/ui/store/StoreDisplayerStates.h"
#include "framework/ui/store/StoreItemDisplayerActor.h"
#include "framework/ui/store/StorePurchases.h"
#include "framework/ui/store/tests/StoreFixture.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::NewKey;

class StoreCloneTest : public testing::StoreFixture {};

TEST_F(StoreCloneTest, ACopiedTileCarriesItsAuthoredFieldsPointingIntoTheCopyAndNoneOfItsRunTimeState) {
    auto* original = SceneObject::Create("Tile");
    // Inactive while the fields are filled in, so that no component starts up half wired.
    original->SetActive(false);
    auto* board = original->AddComponent<StoreItemDisplayerBlackboard>();
    board->_canvasGroup = original->AddComponent<platform::CanvasGroup>();
    // This key asset lives outside the tile, unlike the canvas group above, so the copy must point
    // to the very same one.
    board->_isObtainableCVK = obtainable;
    board->_isUnlocked.Key = NewKey<boolCVK>("Unlocked");
    board->_isUnlocked.InitialValue = true;
    auto* actor = original->AddComponent<StoreItemDisplayerActor>();
    actor->_isObtainableCVK = obtainable;
    auto* look = original->AddComponent<StoreItemObtainableState>();
    // Points at the tile's own root object, which tests that references to scene objects are
    // redirected as well as those to components.
    look->_purchaseButtonParent = original;
    actor->_obtainableState.MonoState = look;
    auto* seller = original->AddComponent<StoreItemPurchaseHandlerState>();
    seller->_purchasingButton = original->AddComponent<platform::Button>();
    seller->_costCVK = cost;
    auto* slot = original->AddComponent<BasicCustomizationSlot>();
    slot->_autoReplace = true;
    auto* text = original->AddComponent<CoinText>();
    text->textMesh = original->AddComponent<platform::Text>();
    text->_currencyKey = coin;
    original->SetActive(true);
    actor->_varnelVariableBlackboard = board;
    // Gives the actor run-time state; otherwise an uninitialized copy would prove nothing.
    actor->InitializeIfNot();
    auto* held = SceneObject::Create("Hat")->AddComponent<CustomizationObject>();
    // Fills the slot for the same reason: the copy's slot must report no occupant although the
    // original has one.
    slot->TryAddCustomizationObject(*held);

    SceneObject* copy = platform::Instantiate(original);
    auto* copiedBoard = copy->GetComponent<StoreItemDisplayerBlackboard>();
    EXPECT_EQ(copiedBoard->_canvasGroup.Get(), copy->GetComponent<platform::CanvasGroup>());
    EXPECT_EQ(copiedBoard->_isObtainableCVK.Get(), obtainable);
    EXPECT_TRUE(copiedBoard->_isUnlocked.InitialValue);
    // A copy that believed itself initialized would skip its own setup.
    EXPECT_FALSE(copiedBoard->IsInitialized());
    auto* copiedActor = copy->GetComponent<StoreItemDisplayerActor>();
    EXPECT_EQ(copiedActor->_isObtainableCVK.Get(), obtainable);
    EXPECT_EQ(copiedActor->_obtainableState.MonoState.Get(), copy->GetComponent<StoreItemObtainableState>());
    EXPECT_FALSE(copiedActor->IsInitialized());
    EXPECT_FALSE(copiedActor->RootStateMachine().IsInitialized());
    EXPECT_EQ(copy->GetComponent<StoreItemObtainableState>()->_purchaseButtonParent.Get(), copy);
    auto* copiedSeller = copy->GetComponent<StoreItemPurchaseHandlerState>();
    EXPECT_EQ(copiedSeller->_purchasingButton.Get(), copy->GetComponent<platform::Button>());
    EXPECT_EQ(copiedSeller->_costCVK.Get(), cost);
    auto* copiedSlot = copy->GetComponent<BasicCustomizationSlot>();
    // The same component shows both sides: its authored flag is carried over, its occupant is not.
    EXPECT_TRUE(copiedSlot->AutoReplaces());
    EXPECT_EQ(copiedSlot->CurrentOccupyingObject(), nullptr);
    auto* copiedText = copy->GetComponent<CoinText>();
    EXPECT_EQ(copiedText->textMesh.Get(), copy->GetComponent<platform::Text>());
    EXPECT_EQ(copiedText->_currencyKey.Get(), coin);
}

}  // namespace
}  // namespace varnel
