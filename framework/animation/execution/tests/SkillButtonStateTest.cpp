/*
 * Drives SkillButtonState through simulated pointer and key input and checks three results: its
 * pressed flag, the colour of its image and the events it raises. The fixture builds an actor and
 * a button, and its two handlers write raised events into a journal. A test sends input, usually
 * after entering the state with the actor, and compares the journal with the expected order.
 * Pointer input is checked straight after it is sent, while key input is checked after a Step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/animation/execution/SkillButtonState.h"
#include "framework/mains/tests/TickingActor.h"
#include "platform/debug/BuildInfo.h"
#include "platform/input/Input.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::Color;
using platform::KeyCode;
using platform::UIPointer::SendPointerDown;
using platform::UIPointer::SendPointerUp;
using Lines = std::vector<std::string>;

class SkillButtonStateTest : public platform::testing::WorldFixture {
  protected:
    SkillButtonStateTest() {
        actor = platform::SceneObject::Create("Hero")->AddComponent<testing::TickingActor>();
        button = platform::SceneObject::Create("Skill");
        image = button->AddComponent<platform::Image>();
        state = button->AddComponent<SkillButtonState>();
        state->_image = image;
        state->_keyboardKey = KeyCode::Q;
        // The handlers write to one shared journal, so a test can check the order of starts and
        // stops as well as their number.
        state->onStartPress().Add(nullptr, "start",
                                  [this](SkillButtonState&) { journal.push_back("start"); });
        state->onStopPress().Add(nullptr, "stop", [this](SkillButtonState&) { journal.push_back("stop"); });
    }
    // Changes one key and then runs one step, so a press and a release made through two calls fall
    // in different frames.
    void Tap(KeyCode key, bool down) {
        if (down) {
            platform::Input::PressKey(key);
        } else {
            platform::Input::ReleaseKey(key);
        }
        Step();
    }

    testing::TickingActor* actor = nullptr;
    platform::SceneObject* button = nullptr;
    platform::Image* image = nullptr;
    SkillButtonState* state = nullptr;
    Lines journal;
};

TEST_F(SkillButtonStateTest, PointerPressesWhileEnteredColourTheImageAndRaiseOncePerChange) {
    state->CheckoutEnter(actor);
    EXPECT_EQ(image->color, Color(1, 1, 1, 1));
    SendPointerDown(*button, {});
    EXPECT_TRUE(state->IsBeingPressed());
    EXPECT_EQ(image->color, Color(1, 0, 0, 1));
    // The second down and the second up change nothing, so four pointer events leave two journal
    // entries.
    SendPointerDown(*button, {});
    SendPointerUp(*button, {});
    SendPointerUp(*button, {});
    EXPECT_EQ(image->color, Color(1, 1, 1, 1));
    EXPECT_EQ(journal, (Lines{"start", "stop"}));
}

TEST_F(SkillButtonStateTest, AnImageThatIsNoRaycastTargetIgnoresThePointer) {
    state->CheckoutEnter(actor);
    // Switched off after entry, so the state has to look at the image when the pointer event
    // arrives, not once on entering.
    image->raycastTarget = false;
    SendPointerDown(*button, {});
    EXPECT_FALSE(state->IsBeingPressed());
    EXPECT_TRUE(journal.empty());
}

TEST_F(SkillButtonStateTest, PressesOutsideTheStateChangeOnlyTheFlagAndEnteringPressedRaisesOnce) {
    // This press is over before entry, so entering finds a released button and has nothing to
    // raise.
    SendPointerDown(*button, {});
    SendPointerUp(*button, {});
    state->CheckoutEnter(actor);
    EXPECT_TRUE(journal.empty());
    state->CheckoutExit();
    // Made after the exit, this press sets the flag silently; the next entry finds it set, colours
    // the image and raises the one start.
    SendPointerDown(*button, {});
    EXPECT_TRUE(state->IsBeingPressed());
    EXPECT_TRUE(journal.empty());
    state->CheckoutEnter(actor);
    EXPECT_EQ(image->color, Color(1, 0, 0, 1));
    EXPECT_EQ(journal, (Lines{"start"}));
}

TEST_F(SkillButtonStateTest, TheKeyPressesTheButtonOnlyInTheEditorAndTheWindowsPlayer) {
    struct Case {
        bool editor;
        platform::BuildInfo::Device device;
        Lines heard;
    };
    // The first case shows that the editor hears the key even with a phone as target device. The
    // other two differ in device alone.
    const Case cases[] = {{true, platform::BuildInfo::Device::Phone, {"start", "stop"}},
                          {false, platform::BuildInfo::Device::WindowsDesktop, {"start", "stop"}},
                          {false, platform::BuildInfo::Device::Phone, {}}};
    for (const Case& c : cases) {
        platform::BuildInfo::SetIsEditor(c.editor);
        platform::BuildInfo::SetTargetDevice(c.device);
        // All cases share one journal and one state, so the entries of the previous case must go
        // first.
        journal.clear();
        state->CheckoutEnter(actor);
        Tap(KeyCode::Q, true);
        EXPECT_EQ(state->IsBeingPressed(), !c.heard.empty());
        Tap(KeyCode::Q, false);
        state->CheckoutExit();
        EXPECT_EQ(actor->Subscribers(), 0);
        // After the exit the same key must add nothing: a subscription left behind would make the
        // journal start, stop, start, stop.
        Tap(KeyCode::Q, true);
        Tap(KeyCode::Q, false);
        EXPECT_EQ(journal, c.heard);
    }
}

TEST_F(SkillButtonStateTest, AKeyPressedAndReleasedWithinOneFramePressesThenReleases) {
    platform::BuildInfo::SetIsEditor(true);
    state->CheckoutEnter(actor);
    // Both edges come before the single Step(). Asking after that whether the key is held would
    // miss the press, so the state must handle both edges, press first.
    platform::Input::PressKey(KeyCode::Q);
    platform::Input::ReleaseKey(KeyCode::Q);
    Step();
    EXPECT_EQ(journal, (Lines{"start", "stop"}));
    EXPECT_FALSE(state->IsBeingPressed());
}

TEST_F(SkillButtonStateTest, ACopyCarriesItsColoursAndKeyAndStartsReleased) {
    state->_pressedColor = Color(0, 1, 0, 1);
    state->_keyboardKey = KeyCode::E;
    // The source is pressed before it is copied, so a flag carried over would show up in the copy.
    SendPointerDown(*button, {});
    platform::SceneObject* copyObject = platform::Instantiate(button);
    auto* copy = copyObject->GetComponent<SkillButtonState>();
    EXPECT_EQ(copy->_pressedColor, Color(0, 1, 0, 1));
    EXPECT_EQ(copy->_unpressedColor, Color(1, 1, 1, 1));
    EXPECT_EQ(copy->_keyboardKey, KeyCode::E);
    EXPECT_EQ(copy->_image.Get(), copyObject->GetComponent<platform::Image>())
        << "the copy colours its own image";
    EXPECT_FALSE(copy->IsBeingPressed());
    // The source has a start handler from the fixture; handlers stay with it and the copy begins
    // with none.
    EXPECT_EQ(copy->onStartPress().Count(), 0);
}

}  // namespace
}  // namespace varnel
