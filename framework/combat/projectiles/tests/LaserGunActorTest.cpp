/*
 * Tests how a gun runs its component states as it begins, changes mode and stops. The fixture
 * wires one always-on state, two mode states keyed by single and burst, and a blackboard variable
 * that holds the current mode. The tests change that variable and read the outcome from the
 * running flags of the states, after BeginIfNot has started the gun. A separate template gun shows
 * that cloning redirects the state references to the copy.
 */
#include <gtest/gtest.h>

#include "framework/combat/projectiles/LaserGunActor.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/states/library/EmptyState.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/GenericKey.h"
#include "platform/objects/Objects.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

class Gun : public platform::Cloneable<Gun, LaserGunActor> {
  public:
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
};

// A gun with an always-on state and two shooting modes, single and burst.
class LaserGunActorTest : public testing::DetectionFixture {
  protected:
    LaserGunActorTest() {
        gun = MakeActor<Gun>("Gun");
        platform::SceneObject* object = gun->GetSceneObject();
        always = object->AddComponent<MonoStateComponent>();
        singleState = object->AddComponent<MonoStateComponent>();
        burstState = object->AddComponent<MonoStateComponent>();
        // The state lists, the mode key and its variable are in place before InitializeIfNot runs,
        // so the gun initialises from a complete setup with single as its mode.
        StateField field;
        field.MonoState = always;
        gun->_alwaysStates = {field};
        gun->_gunModes = {{single, singleState}, {burst, burstState}};
        gun->_shootingModeCVK =
            Bind<GenericKeyCVK>(gun->VariableBlackboard(), "Mode", platform::Ref<GenericKey>(single));
        mode = gun->_shootingModeCVK->Get(gun->VariableBlackboard());
        gun->InitializeIfNot();
    }

    GenericKey* single = MakeKey<GenericKey>("Single");
    GenericKey* burst = MakeKey<GenericKey>("Burst");
    Gun* gun;
    MonoStateComponent* always;
    MonoStateComponent* singleState;
    MonoStateComponent* burstState;
    IVariable<platform::Ref<GenericKey>>* mode;
};

TEST_F(LaserGunActorTest, ExactlyTheStateOfTheCurrentModeRuns) {
    gun->BeginIfNot();
    EXPECT_TRUE(always->IsRunning());
    EXPECT_TRUE(singleState->IsRunning());
    EXPECT_FALSE(burstState->IsRunning());
    mode->SetValue(burst);
    EXPECT_FALSE(singleState->IsRunning());
    EXPECT_TRUE(burstState->IsRunning());
    gun->StopIfNot();
    EXPECT_FALSE(always->IsRunning());
    EXPECT_FALSE(burstState->IsRunning());
    // The variable still holds burst here, so going back to single is a real change; a gun still
    // listening would start singleState.
    mode->SetValue(single);
    EXPECT_FALSE(singleState->IsRunning()) << "a stopped gun no longer follows the mode";
}

TEST_F(LaserGunActorTest, ACopiedGunRunsTheStatesOfItsCopy) {
    platform::SceneObject* original = platform::SceneObject::Create("Template gun");
    auto* template_ = original->AddComponent<Gun>();
    StateField field;
    field.MonoState = original->AddComponent<EmptyState>();
    template_->_alwaysStates = {field};
    template_->_gunModes = {{single, original->AddComponent<EmptyState>()}};
    platform::SceneObject* copy = platform::Instantiate(original);
    auto* copied = copy->GetComponent<Gun>();
    ASSERT_NE(copied, nullptr);
    // A reference copied unchanged would still lead to the template's component; the owning scene
    // object tells the two apart.
    EXPECT_EQ(copied->_alwaysStates[0].MonoState->GetSceneObject(), copy);
    EXPECT_EQ(copied->_gunModes[0].ModeState->GetSceneObject(), copy);
}

TEST_F(LaserGunActorTest, AnUnknownModeLogsOnceAndRunsNoMode) {
    gun->BeginIfNot();
    platform::testing::LogCapture log;
    // This new key matches neither mode entry, so single stops, nothing takes its place and
    // Current is null.
    mode->SetValue(MakeKey<GenericKey>("Laser"));
    EXPECT_FALSE(singleState->IsRunning());
    EXPECT_FALSE(burstState->IsRunning());
    EXPECT_EQ(1u, log.Errors().size());
    EXPECT_EQ(nullptr, gun->Current());
}

}  // namespace
}  // namespace varnel
