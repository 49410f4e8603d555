/*
 * Checks boxes, rectangles, rays, colours and layer masks against small worked cases, with most of
 * the attention on edges: which faces count as inside, what gets clamped and what throws. The
 * shapes and colours are local values, but layer names live in a shared table. The test that names
 * layer 8 therefore depends on a reset before the next test, which expects that name to be gone.
 */
#include <gtest/gtest.h>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"

namespace platform {
namespace {

TEST(Bounds, ExtentsAreHalfTheSizeAndFacesCountAsInside) {
    Bounds box({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(box.extents, (Vector3{1, 2, 3}));
    EXPECT_EQ(box.Min(), (Vector3{-1, -2, -3}));
    EXPECT_EQ(box.Max(), (Vector3{1, 2, 3}));
    EXPECT_TRUE(box.Contains({1, 2, 3}));
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));

    // Each axis is clamped on its own: (-9, 9, 1) becomes (-1, 2, 1), with z kept because it
    // already lies between -3 and 3.
    const struct {
        Vector3 point;
        Vector3 closest;
    } cases[] = {{{0.5f, 0, 0}, {0.5f, 0, 0}}, {{5, 0, 0}, {1, 0, 0}}, {{-9, 9, 1}, {-1, 2, 1}}};
    for (const auto& c : cases) EXPECT_EQ(box.ClosestPoint(c.point), c.closest) << c.point;
    // The point lies 3 beyond the face at x = 1, and 3 squared is 9.
    EXPECT_FLOAT_EQ(box.SqrDistance({4, 0, 0}), 9.0f);

    EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
    // The other box now starts at x = 2.1 - 1 = 1.1, past this box's face at 1.
    EXPECT_FALSE(box.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));

    box.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(box.Min(), (Vector3{-1, -2, -3}));
    EXPECT_EQ(box.Max(), (Vector3{3, 2, 3}));
    // Centre y -10 with half a unit of extent puts the new lower face at -10.5.
    box.Encapsulate(Bounds({0, -10, 0}, {1, 1, 1}));
    EXPECT_EQ(box.Min().y, -10.5f);
    // The amount is added to the whole size, so each face moves by half of it: the upper x goes
    // from 3 to 3.5.
    box.Expand(1.0f);
    EXPECT_EQ(box.Max(), (Vector3{3.5f, 2.5f, 3.5f}));
}

TEST(Rect, MinEdgesIncludedMaxEdgesExcluded) {
    const Rect r{1, 2, 3, 4};
    EXPECT_EQ(r.Center(), (Vector2{2.5f, 4}));
    EXPECT_EQ(r.XMax(), 4.0f);
    EXPECT_TRUE(r.Contains(Vector2{1, 2}));
    EXPECT_FALSE(r.Contains(Vector2{4, 3}));
    // The right and top edges of r are 4 and 6, so this overlap is only 0.1 wide; the next
    // rectangle shares the edge at x = 4 and does not overlap.
    EXPECT_TRUE(r.Overlaps({3.9f, 5.9f, 1, 1}));
    EXPECT_FALSE(r.Overlaps({4, 2, 1, 1}));
    Rect moved = r;
    // Moving the left edge keeps the right one at 4, so the width grows from 3 to 4.
    moved.SetXMin(0);
    EXPECT_EQ(moved, (Rect{0, 2, 4, 4}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), r);
    EXPECT_EQ(r.ToString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
}

TEST(Ray, DirectionIsNormalised) {
    const Ray ray({1, 0, 0}, {0, 0, 5});
    EXPECT_EQ(ray.Direction(), Vector3::forward);
    EXPECT_EQ(ray.GetPoint(2.0f), (Vector3{1, 0, 2}));
    EXPECT_EQ(ray.ToString(), "Origin: (1.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)");
}

TEST(Color, AByteColourReadsAsItsShareOf255) {
    EXPECT_EQ(Color(Color32{255, 0, 51, 255}), Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST(Color, HsvRoundTripsAndLerpClamps) {
    // Hue is a fraction of a full turn. For (0.5, 0.25, 0.5) the largest part is 0.5 and the
    // spread 0.25, so saturation is 0.25 / 0.5 = 0.5 and the hue, magenta, is 5/6. Gray has no
    // spread and reports hue 0.
    const struct {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {Color::red, 0.0f, 1.0f, 1.0f},         {Color::green, 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue, 2.0f / 3.0f, 1.0f, 1.0f}, {{0.5f, 0.25f, 0.5f}, 5.0f / 6.0f, 0.5f, 0.5f},
        {Color::gray, 0.0f, 0.0f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rgb.ToString());
        // Starting from -1, which no case expects, exposes an output that was never written.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
    }
    // The last argument decides whether a value above 1 survives: false clamps 2 to 1, true keeps
    // it.
    EXPECT_EQ(Color::HSVToRGB(0.0f, 1.0f, 2.0f, false), Color::red);
    EXPECT_EQ(Color::HSVToRGB(0.0f, 1.0f, 2.0f, true).r, 2.0f);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    EXPECT_EQ(Color(1, 0, 0).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
    EXPECT_EQ(Color::red.ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

TEST(LayerMask, NamesComeFromTheLayerTable) {
    const struct {
        int layer;
        const char* name;
    } builtIn[] = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
    for (const auto& c : builtIn) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");

    LayerMask::SetLayerName(8, "Enemy");
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    // An unknown name adds no bit and raises no error, so the result is 1 + 256 = 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Enemy", "Missing"}), (1 << 0) | (1 << 8));
    // A built-in layer cannot be renamed, and an index outside the table throws here although
    // reading the name of layer 32 does not.
    EXPECT_THROW(LayerMask::SetLayerName(4, "Lava"), ArgumentError);
    EXPECT_THROW(LayerMask::SetLayerName(32, "Far"), ArgumentOutOfRangeError);

    const LayerMask mask = LayerMask::GetMask({"Enemy"});
    EXPECT_TRUE(mask.Contains(8));
    EXPECT_FALSE(mask.Contains(0));
    EXPECT_EQ(mask, 256);
    // All 32 bits of -1 are set, including the sign bit that stands for layer 31.
    EXPECT_TRUE(LayerMask(-1).Contains(31));
}

TEST(LayerMask, ContentNamesAreResetBetweenTests) {
    // Runs in any order with the test above: the reset before each test restores the built-ins.
    EXPECT_EQ(LayerMask::LayerToName(8), "");
}

}  // namespace
}  // namespace platform
