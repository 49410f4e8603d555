/*
 * Checks the UI components one behaviour at a time: toggle notifications, rectangle geometry,
 * canvas lookup, image materials, text layout and built-in fonts. Each test builds the few scene
 * objects it needs, sets fields or calls setters, and compares the results with values worked out
 * by hand. The geometry tests rely on a new rectangle having its pivot at the centre, so a 100 by
 * 50 one spans -50 to 50 and -25 to 25 around its own origin.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/core/LifetimeToken.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"
#include "platform/ui/RectSpace.h"
#include "platform/ui/UIComponents.h"

namespace platform {
namespace {

// Keeps the announced values in order, so a missing or extra call changes the list.
struct ToggleListener : LifetimeToken {
    void OnChanged(bool value) { heard.push_back(value); }
    std::vector<bool> heard;
};

class UIComponentsTest : public testing::WorldFixture {};

TEST_F(UIComponentsTest, AToggleAnnouncesEachChangeOfItsValueOnly) {
    auto* toggle = SceneObject::Create("Switch")->AddComponent<Toggle>();
    ToggleListener listener;
    toggle->onValueChanged().Add<&ToggleListener::OnChanged>(listener);
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    // Resets the value silently, so the next SetIsOn(true) is a real change and is announced. Of
    // the five calls, the first, fourth and fifth are heard.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    EXPECT_EQ(listener.heard, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(UIComponentsTest, ARectangleIsMeasuredInTheSpaceOfAnother) {
    auto* outer = SceneObject::Create("Outer")->AddComponent<RectTransform>();
    outer->sizeDelta = {400, 200};
    auto* innerObject = SceneObject::Create("Inner", outer->GetTransform());
    auto* inner = innerObject->AddComponent<RectTransform>();
    inner->sizeDelta = {100, 50};
    inner->GetTransform()->SetLocalPosition({50, 25, 0});
    inner->GetTransform()->SetLocalScale({2, 2, 1});
    // The inner rectangle starts at (-50, -25); scaled by 2 that is (-100, -50), and moved by (50,
    // 25) it is (-50, -25), with size 200 by 100.
    EXPECT_EQ(RectSpace::RectIn(*inner, *outer), Rect(-50, -25, 200, 100));
    // The inverse: the outer corner (-200, -100) less (50, 25) is (-250, -125), and halved it is
    // (-125, -62.5).
    EXPECT_EQ(RectSpace::RectIn(*outer, *inner), Rect(-125, -62.5f, 200, 100));
    EXPECT_EQ(RectSpace::RectIn(*inner, *inner), inner->GetRect());
}

TEST_F(UIComponentsTest, TheRootCanvasIsTheOutermostAbove) {
    auto* root = SceneObject::Create("Root")->AddComponent<Canvas>();
    // An object without a canvas in between must not end the search upwards.
    auto* plain = SceneObject::Create("Plain", root->GetTransform());
    auto* nested = SceneObject::Create("Nested", &plain->GetTransform())->AddComponent<Canvas>();
    EXPECT_EQ(RectSpace::RootCanvas(*nested), root);
    EXPECT_EQ(RectSpace::RootCanvas(*root), root);
}

TEST_F(UIComponentsTest, AnImageDrawsWithItsOwnMaterialElseTheSharedDefault) {
    auto* image = SceneObject::Create("Picture")->AddComponent<Image>();
    Material* fallback = image->MaterialForRendering();
    ASSERT_NE(fallback, nullptr);
    // The same pointer is shared, so a change to this material would show in every image that has
    // none of its own.
    EXPECT_EQ(fallback, Image::DefaultMaterial()) << "one default for every image";
    EXPECT_EQ(fallback->GetInt("_StencilComp"), 8);
    EXPECT_EQ(fallback->GetInt("_StencilReadMask"), 255);
    EXPECT_EQ(fallback->GetInt("_ColorMask"), 15);
    auto* own = DataAsset::Create<Material>("Own");
    image->material = own;
    EXPECT_EQ(image->MaterialForRendering(), own);
}

TEST_F(UIComponentsTest, SettingACornerOffsetMovesThatCornerOnly) {
    auto* rect = SceneObject::Create("Panel")->AddComponent<RectTransform>();
    rect->sizeDelta = {100, 50};
    rect->anchoredPosition = {10, 0};
    EXPECT_EQ(rect->OffsetMin(), Vector2(-40, -25));
    EXPECT_EQ(rect->OffsetMax(), Vector2(60, 25));
    // With the upper corner held at (60, 25), the size becomes 60 by 25 and the anchored position
    // (30, 12.5), so both fields change to move one corner.
    rect->SetOffsetMin({0, 0});
    EXPECT_EQ(rect->OffsetMin(), Vector2(0, 0));
    EXPECT_EQ(rect->OffsetMax(), Vector2(60, 25)) << "the other corner stays";
    rect->SetOffsetMax({0, 0});
    EXPECT_EQ(rect->sizeDelta, Vector2(0, 0));
    EXPECT_EQ(rect->anchoredPosition, Vector2(0, 0));
}

TEST_F(UIComponentsTest, ATextCountsItsCharactersWhenItsMeshIsLaidOut) {
    auto* text = SceneObject::Create("Label")->AddComponent<Text>();
    // The accented letter takes two bytes in UTF-8, so these four bytes are three characters. The
    // literal is split because a "b" straight after \xA9 would be read as another hex digit.
    text->SetText(
        "a\xC3\xA9"
        "b");  // a, e acute, b
    EXPECT_EQ(text->CharacterCount(), 0) << "not laid out yet";
    text->ForceMeshUpdate();
    EXPECT_EQ(text->CharacterCount(), 3);
}

TEST_F(UIComponentsTest, WorldCornersGoRoundFromTheBottomLeftThroughTheTransform) {
    auto* rect = SceneObject::Create("Rect")->AddComponent<RectTransform>();
    rect->sizeDelta = {100, 50};
    rect->GetTransform()->SetPosition({10, 20, 0});
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    // Bottom left, top left, top right, bottom right: the half size (50, 25) taken from or added
    // to the position (10, 20).
    const std::array<Vector3, 4> expected{Vector3{-40, -5, 0}, Vector3{-40, 45, 0}, Vector3{60, 45, 0},
                                          Vector3{60, -5, 0}};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(corners[i], expected[i]) << i;
    rect->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    // A quarter turn takes the local corner (-50, -25) to (25, -50), and adding the position gives
    // (35, -30). The corner keeps index 0 although it is no longer at the bottom left.
    EXPECT_EQ(rect->GetWorldCorners()[0], (Vector3{35, -30, 0}));
}

TEST_F(UIComponentsTest, OnlyTheBuiltInFontIsServedAndAlwaysTheSameOne) {
    testing::LogCapture log;
    Font* font = Font::GetBuiltin("Arial.ttf");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(Font::GetBuiltin("Arial.ttf"), font);
    EXPECT_EQ(Font::GetBuiltin("Other.ttf"), nullptr);
    // The whole list is compared, so the two successful lookups must log no error.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"The font Other.ttf is not a built-in font"}));
}

}  // namespace
}  // namespace platform
