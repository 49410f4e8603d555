/*
 * Checks what a template keeps and what it changes when platform::Instantiate copies it.
 * References to components or children inside the copied tree must point at the copy's
 * counterparts, while references to assets and to objects outside the tree stay as they are.
 * Authored settings carry over, but being initialized does not.
 */
#include <gtest/gtest.h>

#include "framework/character/templates/CharacterStateMachineTemplates.h"
#include "framework/character/templates/CharacterVBOs.h"
#include "framework/character/templates/SignalStateMachines.h"
#include "framework/character/templates/tests/TemplateMachineWorld.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

class TemplateCloneTest : public testing::TemplateMachineWorld {};

TEST_F(TemplateCloneTest, ACopyCarriesTheAuthoredFieldsWithItsOwnStatesAndNoRunState) {
    platform::SceneObject* root = platform::SceneObject::Create("Template");
    // Two components of the same type sit on one object, so the checks tell them apart by
    // position: GetComponents gives this one at index 0 and hitState at index 1.
    auto* empty = root->AddComponent<EmptyState>();
    auto* hitState = root->AddComponent<EmptyState>();
    auto* events = root->AddComponent<EventSignalFSM>();
    events->_isManualUpdate = true;
    events->emptyState.MonoState = empty;
    SignalStateField entry;
    entry.EventSignal = platform::DataAsset::Create<EventSignalContainer>("Hit");
    entry.StateField.MonoState = hitState;
    events->signalStateFields.push_back(entry);
    auto* activation = root->AddComponent<BooleanBasedActivationStateMachineComponent>();
    activation->_shouldBeActiveCVK = Flag("Active", true);
    activation->_initialActivatedMode = InitialActivatedShouldBeActiveMode::ShouldBeActiveMeansActivating;
    activation->_optInitialState.MonoState = empty;
    // Only the original is initialized, and before it is copied, so the copy has a run state that
    // it must not inherit.
    events->Initialize(pool);

    platform::SceneObject* copy = platform::Instantiate(root);
    auto* copiedEvents = copy->GetComponent<EventSignalFSM>();
    ASSERT_EQ(copiedEvents->signalStateFields.size(), 1u);
    // The signal is an asset and not part of the tree, so the original and the copy share it. The
    // same goes for the activation key below.
    EXPECT_EQ(copiedEvents->signalStateFields[0].EventSignal.Get(), entry.EventSignal.Get());
    EXPECT_EQ(copiedEvents->emptyState.MonoState.Get(), copy->GetComponents<EmptyState>()[0]);
    EXPECT_EQ(copiedEvents->signalStateFields[0].StateField.MonoState.Get(),
              copy->GetComponents<EmptyState>()[1]);
    EXPECT_TRUE(copiedEvents->_isManualUpdate);
    EXPECT_FALSE(copiedEvents->IsInitialized()) << "the copy is set up on its own";
    auto* copiedActivation = copy->GetComponent<BooleanBasedActivationStateMachineComponent>();
    EXPECT_EQ(copiedActivation->_shouldBeActiveCVK.Get(), activation->_shouldBeActiveCVK.Get());
    EXPECT_EQ(copiedActivation->_initialActivatedMode,
              InitialActivatedShouldBeActiveMode::ShouldBeActiveMeansActivating);
    EXPECT_EQ(copiedActivation->_optInitialState.MonoState.Get(), copy->GetComponents<EmptyState>()[0]);
}

TEST_F(TemplateCloneTest, ACopiedBodyTemplatePointsAtTheCopysBones) {
    platform::SceneObject* root = platform::SceneObject::Create("Body");
    // The hips are the root's only child, so the copy's counterpart is its child 0.
    platform::SceneObject* hips = platform::SceneObject::Create("Hips", &root->GetTransform());
    auto* body = root->AddComponent<HumanoidBodyVBO>();
    body->_hips.InitialValue = &hips->GetTransform();
    // This object has no parent in the template and is not copied along, so there is no
    // counterpart to point at.
    platform::SceneObject* outside = platform::SceneObject::Create("Outside");
    body->_head.InitialValue = &outside->GetTransform();
    platform::SceneObject* copy = platform::Instantiate(root);
    auto* copied = copy->GetComponent<HumanoidBodyVBO>();
    EXPECT_EQ(copied->_hips.InitialValue.Get(), copy->GetTransform().GetChild(0));
    EXPECT_EQ(copied->_head.InitialValue.Get(), &outside->GetTransform()) << "outside the copy: kept";
}

}  // namespace
}  // namespace varnel
