/*
 * Tests two states that work on the character of an agent: one makes a clone of the model and
 * later lets it fall, the other swaps materials on the model's renderers. Both take the model from
 * the agent's character data set, so a test sets the prefab or the instance before it enters the
 * state. The clone normally waits for the power event, and the tests raise that event by hand and
 * step the world to bring on the later phases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/detection/TagContainer.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/possession/QVRigStates.h"
#include "game/possession/tests/CharacterRigFixture.h"
#include "platform/objects/Objects.h"

namespace qv {
namespace {

using Journal = std::vector<std::string>;
using Strings = std::vector<std::string>;
using platform::SceneObject;
using platform::Vector3;

using CharacterRigTest = testing::CharacterRigFixture;

TEST_F(CharacterRigTest, NoCloneInAGroupBossLevelAndNothingWaitsForAPower) {
    // The level's tags are authored before the flow is made from them.
    Authored()._levelTagSetup = {Key("GroupBossLevel")};
    MakeFlow();
    auto* selected = Event<varnel::ItemKeyEventSignalContainer>("PowerSelected");
    platform::Template* model = platform::Template::Create("Knight");
    model->Root()->AddComponent<QVHumanoidCharacter>();
    model->Root()->AddComponent<varnel::GOPoolMember>();
    // The prefab and the event are supplied and the event is raised, so a missing clone is down to
    // the level's tag and not to a lack of input.
    Data().SetCharacterPrefab({model, nullptr});
    auto* clone = agent->GetSceneObject()->AddComponent<QVCloneRigState>();
    clone->_event = selected;
    clone->CheckoutEnter(agent);
    selected->Raise(nullptr);
    EXPECT_EQ(clone->CloneInstance(), nullptr);
}

TEST_F(CharacterRigTest, AClonePlaysThenFallsAndGoesWithTheCharactersMain) {
    platform::Template* model = platform::Template::Create("Knight");
    auto* humanoid = model->Root()->AddComponent<QVHumanoidCharacter>();
    model->Root()->AddComponent<varnel::GOPoolMember>();
    auto* body = model->Root()->AddComponent<platform::Rigidbody>();
    humanoid->_rigidbodies = {body};
    // The body starts kinematic, so the later check that it no longer is shows that the state let
    // the clone fall.
    body->SetIsKinematic(true);
    Data().SetCharacterPrefab({model, nullptr});
    auto* started = Event("CloneStarted");
    auto* completed = Event("CloneCompleted");
    started->Register(varnel::EventAction::FromLambda(&owner, 1, [this] { journal.push_back("started"); }));
    completed->Register(
        varnel::EventAction::FromLambda(&owner, 2, [this] { journal.push_back("completed"); }));
    auto* selected = Event<varnel::ItemKeyEventSignalContainer>("PowerSelected");

    auto* clone = agent->GetSceneObject()->AddComponent<QVCloneRigState>();
    clone->_event = selected;
    clone->_cloneStartedEvent = started;
    clone->_cloneCompleteEvent = completed;
    clone->CheckoutEnter(agent);
    EXPECT_EQ(clone->CloneInstance(), nullptr) << "waits for a power";
    selected->Raise(nullptr);
    SceneObject* made = clone->CloneInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTransform().Position(), Vector3(1, 2, 3));
    selected->Raise(nullptr);
    EXPECT_EQ(clone->CloneInstance(), made) << "once per entry";
    EXPECT_EQ(journal, (Journal{"started"}));
    // Raising the event gave just "started"; the completion needs time to pass, and 32 steps are
    // enough for it.
    Step(32);
    EXPECT_EQ(journal, (Journal{"started", "completed"}));
    EXPECT_FALSE(made->GetComponent<platform::Rigidbody>()->IsKinematic());

    clone->CheckoutExit();
    // This second entry would wait for a power again. Leaving before the event is raised must
    // cancel that wait, so CloneInstance still gives the first clone.
    clone->CheckoutEnter(agent);
    clone->CheckoutExit();
    selected->Raise(nullptr);
    EXPECT_EQ(clone->CloneInstance(), made) << "leaving drops the wait for a power";
    // The reference tests false once its object is destroyed, whereas the plain pointer `made`
    // could no longer be used at all.
    platform::Ref<SceneObject> watched = made;
    // Raised by hand in place of a real return to the pool; the clone is checked after one more
    // step.
    member->onReturnPool().Raise();
    Step();
    EXPECT_FALSE(watched) << "the clone goes when its character returns to the pool";

    // The agent now carries the tag that the state names as barring a power, so no event will come
    // and the clone is made on entry.
    clone->_disallowAbilitySelectKey = Key("NoPowers");
    agent->AddTag("NoPowers");
    clone->CheckoutEnter(agent);
    EXPECT_NE(clone->CloneInstance(), nullptr) << "a main that may not select a power clones at once";
}

TEST_F(CharacterRigTest, OnlyPindleMaterialsOfTaggedRenderersTakeTheRandomColour) {
    SceneObject* model = Model("Knight");
    auto* skin = SceneObject::Create("Skin", &model->GetTransform())->AddComponent<platform::MeshRenderer>();
    skin->GetSceneObject()->AddComponent<varnel::TagDefiner>()->SetTag("PindleRandomColor");
    auto* eyes = platform::DataAsset::Create<platform::Material>("Eyes");
    auto* pindle = platform::DataAsset::Create<platform::Material>("PindleBase");
    auto* red = platform::DataAsset::Create<platform::Material>("Red");
    skin->materials = {eyes, pindle};
    // Has to run after the skin has been added, so that the humanoid's renderers include it.
    model->GetComponent<QVHumanoidCharacter>()->FindRenderers();
    Data().SetCharacterInstance(model);
    auto* setter = agent->GetSceneObject()->AddComponent<QVPindleRandomColorSetter>();
    // With a single material in the list the random pick can only be red, which makes the result
    // certain.
    setter->_pindleMaterialList = {red};
    setter->CheckoutEnter(agent);
    // Same renderer, same tag: the first material keeps its place because the choice is made for
    // each material, not for the renderer as a whole.
    EXPECT_EQ(skin->materials[0].Get(), eyes);
    EXPECT_EQ(skin->materials[1].Get(), red);
    EXPECT_EQ(log.Messages(),
              (Strings{"Setting Skin", "Setting Skin's material PindleBase (Material) to Red"}));
}

}  // namespace
}  // namespace qv
