/*
 * Runs the dying and reviving states on one small character and checks what they switch off and
 * on. The fixture builds a body, an arm part, a renderer and play data, publishes them in the
 * main's blackboard and gives both states the keys. The states meet only through those shared
 * variables: dying turns off the colliders that reviving turns on again. Dying ends when an
 * animation event window ends, which the tests signal by hand in place of a playing clip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/character/CharacterBodyPart.h"
#include "framework/character/templates/LivingStates.h"
#include "framework/character/templates/tests/TemplateMachineWorld.h"
#include "framework/foundation/engine/AnimationEventWindow.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/rendering/Renderer.h"

namespace varnel {
namespace {

using platform::SceneObject;
using testing::MakeKey;

class LivingStatesTest : public testing::TemplateMachineWorld {
  protected:
    LivingStatesTest() {
        auto& board = main->VariableBlackboard();
        busyDying = Flag("BusyDying");
        // Starts true so that the false read after reviving can only come from the reviving state.
        shouldDie = Flag("ShouldDie", true);
        busyReviving = Flag("BusyReviving");
        SceneObject* body = SceneObject::Create("Body");
        rigidbody = body->AddComponent<platform::Rigidbody>();
        controller = body->AddComponent<platform::CapsuleCollider>();
        SceneObject* arm = SceneObject::Create("Arm");
        armCollider = arm->AddComponent<platform::BoxCollider>();
        part = arm->AddComponent<CharacterBodyPart>();
        // Called after the box collider is on the object, so that the part has it to switch. The
        // states are given no key for the arm collider itself and reach it only through the list
        // of parts.
        part->InsertCollidersOnObject();
        renderer = SceneObject::Create("Mesh")->AddComponent<platform::MeshRenderer>();
        // The renderer starts disabled and dying gets no key for it, so finding it enabled later
        // is the work of reviving alone.
        renderer->SetEnabled(false);
        rigidbodyKey = Bound<RigidbodyCVK>(board, "Rigidbody", platform::Ref<platform::Rigidbody>(rigidbody));
        colliderKey = Bound<ColliderCVK>(board, "Controller", platform::Ref<platform::Collider>(controller));
        partsKey =
            Bound<ListCharacterBodyPartCVK>(board, "Parts",
                                            std::make_shared<std::vector<platform::Ref<CharacterBodyPart>>>(
                                                1, platform::Ref<CharacterBodyPart>(part)));
        renderersKey =
            Bound<ListRendererCVK>(board, "Renderers",
                                   std::make_shared<std::vector<platform::Ref<platform::Renderer>>>(
                                       1, platform::Ref<platform::Renderer>(renderer)));
        // The same key marks the window in the play data and is handed to dying as
        // _deathFinishedEventKey. That match is how dying finds the window whose end finishes it.
        finished = testing::Key("DeathFinished");
        playData = std::make_shared<ClipdeckPlayData>();
        window = std::make_shared<AnimationEventWindow>();
        playData->SetEventWindows({{finished, {window}}});
        playKey = Bound<ClipdeckPlayDataCVK>(board, "Play", playData);

        dying = State<AnimatedDyingType1>("Dying");
        dying->_isBusyDying.Key = busyDying;
        dying->_rigidbody.Key = rigidbodyKey;
        dying->_controllerCollider.Key = colliderKey;
        dying->_playData.Key = playKey;
        dying->_characterBodyParts.Key = partsKey;
        dying->_deathFinishedEventKey = finished;
        // Reviving shares the collider and parts keys with dying, so it acts on the same objects
        // that dying switched off.
        reviving = State<InstantRevivingType1>("Reviving");
        reviving->_shouldDie.Key = shouldDie;
        reviving->_isBusyReviving.Key = busyReviving;
        reviving->_controllerCollider.Key = colliderKey;
        reviving->_characterRenderers.Key = renderersKey;
        reviving->_characterBodyParts.Key = partsKey;
    }
    // Makes a key, installs a variable holding the value and returns the key for wiring into the
    // states. The board must be the one of the main passed to CheckoutEnter, or the states would
    // look in the wrong place.
    template <class K, class V>
    K* Bound(IVariableBlackboard& board, const std::string& id, V value) {
        K* key = MakeKey<K>(id);
        board.InsertVariable(*key, key->CreateVariable(value));
        return key;
    }

    boolCVK* busyDying = nullptr;
    boolCVK* shouldDie = nullptr;
    boolCVK* busyReviving = nullptr;
    RigidbodyCVK* rigidbodyKey = nullptr;
    ColliderCVK* colliderKey = nullptr;
    ListCharacterBodyPartCVK* partsKey = nullptr;
    ListRendererCVK* renderersKey = nullptr;
    ClipdeckPlayDataCVK* playKey = nullptr;
    GenericKey* finished = nullptr;
    platform::Rigidbody* rigidbody = nullptr;
    platform::CapsuleCollider* controller = nullptr;
    platform::BoxCollider* armCollider = nullptr;
    CharacterBodyPart* part = nullptr;
    platform::Renderer* renderer = nullptr;
    std::shared_ptr<ClipdeckPlayData> playData;
    std::shared_ptr<AnimationEventWindow> window;
    AnimatedDyingType1* dying = nullptr;
    InstantRevivingType1* reviving = nullptr;
};

TEST_F(LivingStatesTest, DyingHoldsBusyUntilItsWindowEndsAndRevivingSwitchesEverythingBackOn) {
    dying->CheckoutEnter(main);
    EXPECT_TRUE(FlagValue(busyDying));
    EXPECT_TRUE(rigidbody->IsKinematic());
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FALSE(armCollider->Enabled());
    EXPECT_FALSE(dying->IsFinished());
    // The window's end alone must finish dying and clear the busy flag, so both are checked before
    // CheckoutExit is called.
    window->NotifyEventEnd();
    EXPECT_TRUE(dying->IsFinished()) << "the end of the death window finishes dying";
    EXPECT_FALSE(FlagValue(busyDying));
    dying->CheckoutExit();
    // A second end after the exit must pass without disturbing the state that has been left.
    window->NotifyEventEnd();

    reviving->CheckoutEnter(main);
    EXPECT_FALSE(FlagValue(shouldDie));
    EXPECT_FALSE(FlagValue(busyReviving)) << "the whole revive happens within the entry";
    EXPECT_TRUE(controller->Enabled());
    EXPECT_TRUE(armCollider->Enabled());
    EXPECT_TRUE(renderer->Enabled()) << "renderers that dying left untouched come on as well";
}

TEST_F(LivingStatesTest, LeavingDyingClearsBusyAndLetsGoOfTheWindow) {
    dying->CheckoutEnter(main);
    // The window has not ended here, so it is the exit that clears the busy flag when dying is cut
    // short.
    dying->CheckoutExit();
    EXPECT_FALSE(FlagValue(busyDying));
    // A second round of entry and exit checks that handlers do not pile up over repeated use.
    dying->CheckoutEnter(main);
    dying->CheckoutExit();
    // A dying handler still on the window would clear this flag when the window ends. Setting it
    // by hand makes such a leftover visible as false.
    SetFlag(busyDying, true);
    window->NotifyEventEnd();
    EXPECT_TRUE(FlagValue(busyDying)) << "no handler stays on the window after the exit";
}

}  // namespace
}  // namespace varnel
