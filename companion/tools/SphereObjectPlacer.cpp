/*
 * Builds a sphere-like shell from upright circles, each turned further about the vertical axis
 * than the one before, and leaves out points that earlier circles already have. InstantiateObjects
 * stores these positions and creates a child for each, SetPositions moves the children there, and
 * SetRotations reads where they stand, so the three run in that order.
 */
#include "companion/tools/SphereObjectPlacer.h"

#include <cmath>

#include "companion/tools/ObjectPlacement.h"
#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Transform.h"

namespace tavik {

namespace {

constexpr float kSameSphereDistance = 0.1f;

// `count` points `step` degrees apart from `start` on the unit circle in x and y, turned `turn`
// degrees about the vertical axis and scaled by the radius; an angle met twice counts once.
std::vector<platform::Vector3> PlaceSpherical(float step, int count, float turn, float radius, float start) {
    std::vector<platform::Vector3> points;
    // A zero step would put all points in one place; it yields no points at all.
    if (step == 0.0f) return points;
    const platform::Quaternion rotation = platform::Quaternion::AngleAxis(turn, platform::Vector3::up);
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) {
        float angle = static_cast<float>(i) * step + start;
        // At most one full turn is taken off: 360 becomes 0, so it is recognised as a repeat of a
        // point at 0.
        if (angle >= 360.0f) angle -= 360.0f;
        bool seen = false;
        // The comparison is exact, so only angles that come out as the same float count as
        // repeated.
        for (float earlier : angles) seen = seen || earlier == angle;
        if (seen) continue;
        angles.push_back(angle);
        const float radians = angle * platform::Mathf::Deg2Rad;
        points.push_back(rotation * platform::Vector3{std::cos(radians), std::sin(radians), 0.0f} * radius);
    }
    return points;
}

}  // namespace

std::vector<platform::Vector3> SphereObjectPlacer::LocalPositions() {
    if (SliceCount <= 1) {
        SliceCount = 2;
        platform::Log::Message(kSliceCountMessage, this);
    }
    const int n = SliceCount;
    // The arc is divided by the number of points, not of gaps, so its end is not reached: 360 over
    // 5 gives 0, 72, 144, 216 and 288.
    const float h = HorizontalDegree / static_cast<float>(n);
    const float d = DepthDegree / static_cast<float>(n);
    std::vector<platform::Vector3> result;
    for (int k = 0; k < n; ++k) {
        // Fixes the range to compare with before this circle adds anything, so points of one
        // circle are not tested against each other.
        const size_t earlier = result.size();
        for (platform::Vector3 candidate :
             PlaceSpherical(h, n, d * static_cast<float>(k) + Offset, Radius, Offset)) {
            bool duplicate = false;
            for (size_t i = 0; i < earlier && !duplicate; ++i) {
                duplicate = platform::Vector3::Distance(candidate, result[i]) < kSameSphereDistance;
            }
            if (!duplicate) result.push_back(candidate);
        }
        // Without a depth arc the further circles would all repeat the first.
        if (d == 0.0f) break;
    }
    return result;
}

void SphereObjectPlacer::InstantiateObjects() {
    Clear();
    positions = LocalPositions();
    platform::Transform* transform = GetTransform();
    for (size_t i = 0; i < positions.size(); ++i) {
        platform::Instantiate(ChooseTemplate(), transform)->GetTransform().SetLocalScale(Scale);
    }
}

void SphereObjectPlacer::SetPositions() {
    platform::Transform& transform = *GetTransform();
    for (size_t i = 0; i < positions.size(); ++i) {
        transform.GetChild(static_cast<int>(i))->SetPosition(transform.TransformPoint(positions[i]));
    }
}

void SphereObjectPlacer::SetRotations() {
    platform::Transform& transform = *GetTransform();
    // Goes over the children themselves, not the stored positions, so any other child of the
    // placer is turned as well.
    for (int i = 0; i < transform.ChildCount(); ++i) {
        platform::Transform& child = *transform.GetChild(i);
        child.SetRotation(
            platform::Quaternion::FromToRotation(platform::Vector3::up, child.LocalPosition().Normalized()));
    }
}

void SphereObjectPlacer::Clear() { detail::DestroyChildren(*GetTransform()); }

}  // namespace tavik
