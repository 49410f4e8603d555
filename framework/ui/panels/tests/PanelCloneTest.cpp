/*
 * Clones a template with platform::Instantiate and compares the copy's fields with the source.
 * Each test sets up components on the template root first, clones it, then reads the copy through
 * GetComponent on the clone. The pointers involved are of three kinds: to parts of the template,
 * to a scene object beside it, and to data assets, and the expected result depends on the kind.
 */
#include <gtest/gtest.h>

#include "framework/ui/panels/PanelActor.h"
#include "framework/ui/panels/PanelGroups.h"
#include "framework/ui/panels/VizizozUIPanel.h"
#include "framework/ui/panels/tests/PanelFixture.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"

namespace varnel {
namespace {

using platform::SceneObject;

// Authored fields that point into the template follow the clone, the others keep their values;
// run-time state starts fresh.
class PanelCloneTest : public testing::PanelFixture {
  protected:
    platform::Template* prefab = platform::Template::Create("Menu");
    SceneObject* outside = SceneObject::Create("Outside");
};

TEST_F(PanelCloneTest, APanelCarriesItsKeyPartsAndStatesAndNotItsPhase) {
    UIPanelKey* key = Key("K");
    auto* group = prefab->Root()->AddComponent<platform::CanvasGroup>();
    auto* panel = prefab->Root()->AddComponent<VizizozUIPanel>();
    auto* show = prefab->Root()->AddComponent<testing::NoteState>();
    auto* hidden = outside->AddComponent<testing::NoteState>();
    panel->_panelKey = key;
    panel->_panelCanvasGroup = group;
    panel->_visiblePart = &prefab->Root()->GetTransform();
    panel->_defaultAppearDisappearDuration = 0.0f;
    panel->_normalShow = show;
    panel->_hidden = hidden;
    // The source is initialised and shown before it is cloned, so that the checks for Hidden and
    // for not being initialised would catch run-time state that leaks into the copy.
    panel->InitializeIfNot();
    panel->ImmediateShow();

    SceneObject* clone = platform::Instantiate(prefab);
    auto* copy = clone->GetComponent<VizizozUIPanel>();
    EXPECT_EQ(copy->PanelKey(), key);
    EXPECT_EQ(copy->_panelCanvasGroup.Get(), clone->GetComponent<platform::CanvasGroup>());
    EXPECT_EQ(copy->MovementTransform(), &clone->GetTransform());
    EXPECT_EQ(copy->_defaultAppearDisappearDuration, 0.0f);
    EXPECT_EQ(copy->_normalShow.Get(), clone->GetComponent<testing::NoteState>());
    // hidden sits on the outside object, so the copy holds the same pointer as the source, while
    // _normalShow above has moved to the clone's own NoteState.
    EXPECT_EQ(copy->_hidden.Get(), hidden);
    EXPECT_EQ(copy->CurrentState(), VizizozUIPanel::PanelStates::Hidden);
    EXPECT_FALSE(copy->IsInitialized());
}

TEST_F(PanelCloneTest, APanelActorAndAGroupControllerCarryTheirSlotsAndSettings) {
    UIPanelKey* key = Key("K");
    auto* actor = prefab->Root()->AddComponent<PanelActor>();
    auto* state = prefab->Root()->AddComponent<testing::NoteState>();
    actor->_panelKey = key;
    // MonoState is nested inside the slot member, so this covers a reference one level below the
    // actor's own fields.
    actor->_showingState.MonoState = state;
    actor->_fsmActorInfo = true;
    auto* control = prefab->Root()->AddComponent<PanelGroupControlState>();
    control->_usePanelKeyGroup = true;
    control->_openRequest = keeper->_appearRequest;

    SceneObject* clone = platform::Instantiate(prefab);
    auto* actorCopy = clone->GetComponent<PanelActor>();
    EXPECT_EQ(actorCopy->PanelKey(), key);
    EXPECT_TRUE(actorCopy->_fsmActorInfo);
    EXPECT_EQ(actorCopy->_showingState.MonoState.Get(), clone->GetComponent<testing::NoteState>());
    auto* controlCopy = clone->GetComponent<PanelGroupControlState>();
    EXPECT_TRUE(controlCopy->UsePanelKeyGroup());
    EXPECT_EQ(controlCopy->_openRequest.Get(), keeper->_appearRequest.Get());
    // The controller was never entered here, so its panel set is empty even though the key-group
    // setting was carried.
    EXPECT_TRUE(controlCopy->PanelSet().empty());
}

}  // namespace
}  // namespace varnel
