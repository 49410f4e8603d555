/*
 * Checks how UIButton tints its images and how UIPageView lays out, drags and settles its pages,
 * with both run inside a world fixture whose log the tests read back. Each fixture class builds
 * its objects from scratch in a helper, which a test calls before it touches the fixture's
 * pointers. The button helper configures everything while the object is inactive and wakes it
 * last. The pager helper steps the world once, so layout and the first log line exist before the
 * test body goes on. Drags reach the pager as pointer events sent to its own object, and later
 * steps let the settling movement run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/ui/UIButton.h"
#include "companion/ui/UIPageView.h"
#include "platform/math/Color32.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UIComponents.h"

namespace tavik::UI {
namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

// Make must run before a test reads object or face, which are null until then.
class UIButtonTest : public platform::testing::WorldFixture {
  protected:
    // The object sleeps while its components are added and filled in, so the button wakes with its
    // images, colour and interactable flag already set. An empty image list stands for the face
    // alone.
    UIButton& Make(bool interactable, std::vector<platform::Ref<platform::Image>> images = {}) {
        object = platform::SceneObject::Create("Play");
        object->SetActive(false);
        face = object->AddComponent<platform::Image>();
        face->color = Color(1, 0.5f, 1, 1);
        object->AddComponent<platform::Button>()->interactable = interactable;
        auto* button = object->AddComponent<UIButton>();
        button->Images = images.empty() ? std::vector<platform::Ref<platform::Image>>{face} : images;
        // As fractions of 255 this is (1, 0, 0.2, 0.502), since 51 / 255 = 0.2.
        button->UnInteractableColor = {255, 0, 51, 128};
        object->SetActive(true);
        return *button;
    }
    // The face's colour tinted by the button's colour.
    static Color Tinted() { return Color(1, 0, 0.2f, 128 / 255.0f); }

    platform::SceneObject* object = nullptr;
    platform::Image* face = nullptr;
};

TEST_F(UIButtonTest, TheSameStateTwiceTintsOnceAndLogsEachTime) {
    UIButton& button = Make(true);
    EXPECT_EQ(face->color, Color(1, 0.5f, 1, 1)) << "waking interactable changes nothing";
    button.SetInteractable(false);
    EXPECT_EQ(face->color, Tinted());
    // Black is neither the original colour nor the tint, so a write by the repeated call would
    // show.
    face->color = Color::black;
    button.SetInteractable(false);
    EXPECT_EQ(face->color, Color::black) << "no second tint";
    EXPECT_FALSE(object->GetComponent<platform::Button>()->interactable);
    button.SetInteractable(true);
    // The original colour returns although the image was black just before, so the button restores
    // what it recorded and not what it finds.
    EXPECT_EQ(face->color, Color(1, 0.5f, 1, 1));
    EXPECT_TRUE(object->GetComponent<platform::Button>()->interactable);
    // Three calls give four lines because waking logs the first one.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"UI button Play Int : True", "UI button Play Int : False",
                                        "UI button Play Int : False", "UI button Play Int : True"}));
}

// No call to SetInteractable is made here: the state comes from the platform button's flag at
// waking.
TEST_F(UIButtonTest, WakingBesideADisabledButtonTintsAtOnce) {
    UIButton& button = Make(false);
    EXPECT_FALSE(button.Interactable());
    EXPECT_EQ(face->color, Tinted());
}

TEST_F(UIButtonTest, AnImageListedTwiceIsReportedAndRecordedOnce) {
    auto* other = platform::SceneObject::Create("Other")->AddComponent<platform::Image>();
    Make(true, {other, other});
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"UI button Play lists the image Other twice"}));
    object->GetComponent<UIButton>()->SetInteractable(false);
    // One tint of a white image gives blue 0.2. Tinting the doubled entry twice would give 0.2 *
    // 0.2 = 0.04, and an alpha near 0.25.
    EXPECT_EQ(other->color, Color(1, 0, 0.2f, 128 / 255.0f));
}

TEST_F(UIButtonTest, ACopyTintsItsOwnImages) {
    Make(true);
    // The source is put to sleep before it is copied so that the copy's platform button can be
    // disabled before the copy wakes.
    object->SetActive(false);
    platform::SceneObject* copy = platform::Instantiate(object);
    copy->GetComponent<platform::Button>()->interactable = false;
    copy->SetActive(true);
    auto* copied = copy->GetComponent<UIButton>();
    EXPECT_EQ(copied->UnInteractableColor, (platform::Color32{255, 0, 51, 128}));
    // The copy's own image takes the tint while the source's face keeps its colour, which shows
    // that the copied image list points into the copy.
    EXPECT_EQ(copy->GetComponent<platform::Image>()->color, Tinted());
    EXPECT_EQ(face->color, Color(1, 0.5f, 1, 1));
}

class UIPageViewTest : public platform::testing::WorldFixture {
  protected:
    // Three pages 800 wide, and four dots.
    UIPageView& Pager(int pageCount = 3) {
        platform::SceneObject* object = platform::SceneObject::Create("Pager");
        // The extra half unit shows that the page width comes out whole: the tests expect 800 from
        // 800.5.
        object->AddComponent<platform::RectTransform>()->sizeDelta = {800.5f, 400};
        content = platform::SceneObject::Create("Content", &object->GetTransform())
                      ->AddComponent<platform::RectTransform>();
        platform::SceneObject* dots = platform::SceneObject::Create("Dots", &object->GetTransform());
        // One dot more than the default page count leaves a dot with no page to mark.
        for (int i = 0; i < 4; ++i) {
            dotImages.push_back(
                platform::SceneObject::Create("Dot", &dots->GetTransform())->AddComponent<platform::Image>());
        }
        auto* view = object->AddComponent<UIPageView>();
        for (int i = 0; i < pageCount; ++i) {
            view->pages.emplace_back(platform::SceneObject::Create("Page", content->GetTransform())
                                         ->AddComponent<platform::RectTransform>());
        }
        view->pageParent = content;
        view->pageDots = dots;
        // The view lays itself out during this step, so pages and dots must be in place before it.
        Step();
        return *view;
    }
    // Both positions carry the same x, so the event means the same whichever of them a handler
    // reads.
    static platform::PointerEventData At(float x) {
        platform::PointerEventData data;
        data.position = {x, 0};
        data.pointerCurrentRaycast.screenPosition = {x, 0};
        return data;
    }
    float DotScale(int k) const { return dotImages[static_cast<size_t>(k)]->GetTransform()->LocalScale().x; }

    platform::RectTransform* content = nullptr;
    std::vector<platform::Image*> dotImages;
};

TEST_F(UIPageViewTest, StartLaysThePagesOutAndMarksTheFirstDot) {
    UIPageView& view = Pager();
    EXPECT_EQ(view.PageWidth(), 800);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Width: 800"}));
    for (int i = 0; i < 3; ++i) {
        platform::RectTransform& page = *view.pages[static_cast<size_t>(i)];
        // Equal minimum and maximum offsets move a page without resizing it. The three pages sit
        // at 0, 800 and 1600.
        EXPECT_EQ(page.OffsetMin(), Vector2(800.0f * i, 0));
        EXPECT_EQ(page.OffsetMax(), Vector2(800.0f * i, 0));
    }
    EXPECT_FALSE(dotImages[3]->GetSceneObject()->ActiveSelf()) << "a dot past the pages is hidden";
    EXPECT_EQ(DotScale(0), 1.5f);
    EXPECT_EQ(dotImages[0]->color, Color(1, 1, 1, 1));
    EXPECT_EQ(DotScale(1), 1.0f);
    EXPECT_EQ(dotImages[1]->color, Color(1, 1, 1, 0.75f));
}

TEST_F(UIPageViewTest, DragsAreKeptInRangeAndAReleaseSettlesOnTheNearestPage) {
    UIPageView& view = Pager();
    platform::SceneObject& target = *view.GetSceneObject();
    platform::UIPointer::SendBeginDrag(target, At(1000));
    // The pointer moves by 2000, which would put the content at 2000, and the limit holds it at
    // 800.
    platform::UIPointer::SendDrag(target, At(3000));
    EXPECT_EQ(content->anchoredPosition, Vector2(800, 0)) << "no further right than one page";
    // The move is 8000 to the left, from 800 to -7200, and the limit is three page widths, -2400.
    platform::UIPointer::SendDrag(target, At(-5000));
    EXPECT_EQ(content->anchoredPosition, Vector2(-2400, 0));
    // Each drag counts from the previous pointer position and from the limited content position:
    // -2400 + 1100 = -1300. Counting from the start of the drag would give -4900 and stay at the
    // limit.
    platform::UIPointer::SendDrag(target, At(-3900));
    EXPECT_EQ(content->anchoredPosition, Vector2(-1300, 0));
    // Earlier messages go, so that the release's own message can be compared alone.
    log.Clear();
    // -1300 / 800 is -1.625, which rounds to -2. That selects page 2, whose resting position is
    // -1600.
    platform::UIPointer::SendEndDrag(target, At(-3900));
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Division: -2"}));
    EXPECT_EQ(view.LastIndex(), 2);
    EXPECT_EQ(DotScale(2), 1.5f);
    EXPECT_EQ(DotScale(0), 1.0f);
    Step(3, 0.1f);
    EXPECT_EQ(content->anchoredPosition, Vector2(-1600, 0));
}

TEST_F(UIPageViewTest, ADragStopsTheSettlingAndUsesItsIntensity) {
    UIPageView& view = Pager();
    view.intensity = 0.5f;
    platform::SceneObject& target = *view.GetSceneObject();
    // -500 / 800 is -0.625 and rounds to -1, so the release settles towards -800 and the content
    // must move left.
    content->anchoredPosition = {-500, 0};
    platform::UIPointer::SendEndDrag(target, At(0));
    Step(1, 0.1f);
    const float settling = content->anchoredPosition.x;
    EXPECT_LT(settling, -500.0f);
    platform::UIPointer::SendBeginDrag(target, At(0));
    EXPECT_EQ(log.Messages().back(), "BeginDragging");
    // These steps would carry a live tween further, so an unchanged position shows that the drag
    // ended it.
    Step(3, 0.1f);
    EXPECT_EQ(content->anchoredPosition.x, settling) << "the settling tween was killed";
    // The pointer moves 100 and the intensity of 0.5 halves that to 50.
    platform::UIPointer::SendDrag(target, At(100));
    EXPECT_EQ(content->anchoredPosition.x, settling + 50.0f);
}

TEST_F(UIPageViewTest, WithoutPagesAReleaseDoesNothing) {
    UIPageView& view = Pager(0);
    // With pages present, -300 would be nearest to page 0 and settle at 0, so staying at -300
    // shows that no movement began.
    content->anchoredPosition = {-300, 0};
    platform::UIPointer::SendEndDrag(*view.GetSceneObject(), At(0));
    Step(3, 0.1f);
    EXPECT_EQ(content->anchoredPosition, Vector2(-300, 0));
    EXPECT_FALSE(dotImages[0]->GetSceneObject()->ActiveSelf()) << "no page, no dot";
}

}  // namespace
}  // namespace tavik::UI
