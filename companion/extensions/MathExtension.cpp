/*
 * Remaps numbers between ranges, derives the world size an orthographic camera shows, and orders
 * objects by world height. The object and component comparers reduce their arguments to transforms
 * and hand them to the transform comparer, which settles absent ones before it reads a position.
 * Nothing is kept between calls.
 */
#include "companion/extensions/MathExtension.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/Screen.h"

namespace tavik {

float MathExtension::ReMap(float value, float start1, float stop1, float start2, float stop2) {
    // Scales the offset from start1 by the ratio of the range lengths: 5 from [0, 10] onto [0,
    // 100] gives 5 / 10 * 100 + 0 = 50. The division runs before the empty-range test, so that
    // case is logged as NaN or infinity first.
    const float result = (value - start1) / (stop1 - start1) * (stop2 - start2) + start2;
    if (std::isnan(result)) {
        platform::Log::Error(std::string("NaN (not a number)") + " warning");
    } else if (std::isinf(result)) {
        platform::Log::Error(std::string("infinity") + " warning");
    }
    // An empty source range has no mapping; 0 keeps callers' positions finite.
    if (stop1 == start1) return 0.0f;
    return result;
}

float CameraExtensions::GetOrthographicWorldScreenHeight(const platform::Camera& camera) {
    return 2.0f * camera.orthographicSize;
}

float CameraExtensions::GetOrthographicWorldScreenWidth(const platform::Camera& camera) {
    // Height times the aspect ratio: size 5 on a 1920 x 1080 screen gives 10 / 1080 * 1920, about
    // 17.8.
    return 2.0f * camera.orthographicSize / static_cast<float>(platform::Screen::Height()) *
           static_cast<float>(platform::Screen::Width());
}

namespace {
// The float total order in which NaN sorts first.
int CompareHeights(float a, float b) {
    const bool aNaN = std::isnan(a), bNaN = std::isnan(b);
    // NaN fails both < and >, so without this test it would tie with each height and a sort would
    // lose its consistent order.
    if (aNaN || bNaN) return aNaN == bNaN ? 0 : (aNaN ? -1 : 1);
    return a < b ? -1 : (a > b ? 1 : 0);
}
bool Absent(const platform::Object* object) { return !object || object->IsDestroyed(); }
}  // namespace

int CompareExtensions::CompareTransformsByYPosition(const platform::Transform* t1,
                                                    const platform::Transform* t2) {
    const bool none1 = Absent(t1), none2 = Absent(t2);
    if (none1 && none2) return 0;
    if (none1) return -1;
    if (none2) return 1;
    return CompareHeights(t1->Position().y, t2->Position().y);
}

int CompareExtensions::CompareGameobjectsByYPosition(const platform::SceneObject* g1,
                                                     const platform::SceneObject* g2) {
    return CompareTransformsByYPosition(Absent(g1) ? nullptr : &g1->GetTransform(),
                                        Absent(g2) ? nullptr : &g2->GetTransform());
}

int CompareExtensions::CompareComponentsByYPosition(const platform::Component* g1,
                                                    const platform::Component* g2) {
    return CompareTransformsByYPosition(Absent(g1) ? nullptr : g1->GetTransform(),
                                        Absent(g2) ? nullptr : g2->GetTransform());
}

}  // namespace tavik
