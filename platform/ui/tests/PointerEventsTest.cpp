/*
 * Sends pointer notifications through UIPointer to real scene objects and checks which object took
 * each one and what its handlers recorded. The handler components append a line per call to one
 * shared journal, and the tests compare that journal whole, so order, count and data are all
 * checked at once. The fixture empties the journal before each test, and a test that works in
 * stages clears it again between them. The button test counts calls to a click callback instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/objects/Behaviour.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIComponents.h"

namespace platform {
namespace {

// The vector is static, so entries outlive the test that wrote them and must be cleared before the
// next comparison.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes every notification it takes, with its tag and the pointer's x.
class Listener : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
  public:
    explicit Listener(std::string tag = "") : tag(std::move(tag)) {}
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnPointerEnter(const PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(const PointerEventData& e) override { Note("exit", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e); }

    // Put in front of each entry, to tell apart several listeners on one object.
    std::string tag;
    // Takes effect after the entry is written, so a handler that fails still shows in the journal.
    bool throwOnDown = false;
    // Destroyed on the first down only; it may be this listener itself.
    Component* destroyOnDown = nullptr;

  private:
    void Note(const char* what, const PointerEventData& e) {
        // The cast drops the fraction: tag "a:", x 12.0 and click count 0 give "a:down 12 0".
        Journal().push_back(tag + what + " " + std::to_string(static_cast<int>(e.position.x)) + " " +
                            std::to_string(e.clickCount));
        // Compared as a std::string, because == on two char pointers would compare addresses.
        if (std::string(what) != "down") return;
        if (throwOnDown) throw std::runtime_error("handler failed");
        // The member is cleared before the call, and nothing touches this object afterwards, since
        // the component destroyed may be this one.
        if (destroyOnDown) DestroyImmediate(std::exchange(destroyOnDown, nullptr));
    }
};

// Takes downs but no ups, so an up that climbs to its object finds no receiver there.
class DownOnly : public Behaviour, public IPointerDownHandler {
  public:
    void OnPointerDown(const PointerEventData&) override { Journal().push_back("parent down"); }
};

class UIPointerTest : public testing::WorldFixture {
  protected:
    // GoogleTest builds a new fixture for each test, so clearing here covers them all.
    UIPointerTest() { Journal().clear(); }
};

TEST_F(UIPointerTest, EachNotificationReachesEveryListeningHandlerOnTheObjectWithItsData) {
    SceneObject* button = SceneObject::Create("button");
    button->AddComponent<Listener>("a:");
    button->AddComponent<Listener>("b:");
    PointerEventData data;
    data.position = {12.0f, 3.0f};
    EXPECT_EQ(UIPointer::SendPointerEnter(*button, data), button);
    EXPECT_EQ(UIPointer::SendPointerExit(*button, data), button);
    // A tap is down, up, then click, each reaching both handlers before the next starts. The click
    // carries count 1 although data holds 0.
    UIPointer::Tap(*button, data);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:enter 12 0", "b:enter 12 0", "a:exit 12 0",
                                                   "b:exit 12 0", "a:down 12 0", "b:down 12 0", "a:up 12 0",
                                                   "b:up 12 0", "a:click 12 1", "b:click 12 1"}));
    Journal().clear();
    EXPECT_EQ(UIPointer::SendBeginDrag(*button, data), button);
    EXPECT_EQ(UIPointer::SendDrag(*button, data), button);
    EXPECT_EQ(UIPointer::SendEndDrag(*button, data), button);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:begin 12 0", "b:begin 12 0", "a:drag 12 0",
                                                   "b:drag 12 0", "a:end 12 0", "b:end 12 0"}));
}

TEST_F(UIPointerTest, ANotificationGoesUpToTheFirstObjectThatListensForItsKind) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->AddComponent<DownOnly>();
    SceneObject* child = SceneObject::Create("child", &parent->GetTransform());
    Listener* disabled = child->AddComponent<Listener>();
    // A disabled listener doesn't count as listening, so the down passes the child and lands on
    // the parent.
    disabled->SetEnabled(false);
    EXPECT_EQ(UIPointer::SendPointerDown(*child, {}), parent);
    // The child's listener is still disabled and the parent has no up handler, so the climb ends
    // with null.
    EXPECT_EQ(UIPointer::SendPointerUp(*child, {}), nullptr);
    disabled->SetEnabled(true);
    // Now the child takes the down and the climb stops there, which is why "parent down" appears
    // just once in the journal.
    EXPECT_EQ(UIPointer::SendPointerDown(*child, {}), child);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"parent down", "down 0 0"}));
}

// The exception must not leave SendPointerDown: "b:" is still called after "a:" throws, and the
// failure leaves exactly one log entry.
TEST_F(UIPointerTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    SceneObject* button = SceneObject::Create("button");
    button->AddComponent<Listener>("a:")->throwOnDown = true;
    button->AddComponent<Listener>("b:");
    UIPointer::SendPointerDown(*button, {});
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a:down 0 0", "b:down 0 0"}));
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(UIPointerTest, AHandlerThatDestroysAHandlerLeavesEachOneStillThereItsNotificationOnce) {
    struct Case {
        const char* name;
        // Index into handlers: 0 is "a:" itself, 1 is "b:".
        int destroyed;  // by the first handler, on its down
        std::vector<std::string> heard;
    };
    // "a:" writes its entry before it destroys anything, so it is heard even when it removes
    // itself. With index 1, "b:" is gone before its turn, and "c:" must still be called exactly
    // once, neither skipped nor repeated.
    const Case cases[] = {
        {"itself", 0, {"a:down 0 0", "b:down 0 0", "c:down 0 0"}},
        {"the next one", 1, {"a:down 0 0", "c:down 0 0"}},
    };
    for (const Case& c : cases) {
        Journal().clear();
        SceneObject* button = SceneObject::Create("button");
        Listener* handlers[] = {button->AddComponent<Listener>("a:"), button->AddComponent<Listener>("b:"),
                                button->AddComponent<Listener>("c:")};
        handlers[0]->destroyOnDown = handlers[c.destroyed];
        // The button is still returned as the receiver, even when the handler that ran first no
        // longer exists.
        EXPECT_EQ(UIPointer::SendPointerDown(*button, {}), button) << c.name;
        EXPECT_EQ(Journal(), c.heard) << c.name;
        DestroyImmediate(button);
    }
}

TEST_F(UIPointerTest, ATapPressesAButtonOnlyWhileItTakesPressesAndIsActive) {
    SceneObject* object = SceneObject::Create("button");
    auto* button = object->AddComponent<Button>();
    int clicks = 0;
    // The callback holds a reference to the local counter, so it may run only while this test's
    // scope is alive.
    button->onClick().Add(this, 1, [&clicks] { ++clicks; });
    // The label has no handler of its own, so a tap on it climbs to the button.
    SceneObject* label = SceneObject::Create("label", &object->GetTransform());
    UIPointer::Tap(*label, {});
    EXPECT_EQ(clicks, 1) << "a tap on its label reaches the button";
    button->interactable = false;
    UIPointer::Tap(*object, {});
    EXPECT_EQ(clicks, 1);
    // Made interactable again so that being inactive is the only reason left for the last tap to
    // be ignored.
    button->interactable = true;
    object->SetActive(false);
    UIPointer::Tap(*object, {});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform
