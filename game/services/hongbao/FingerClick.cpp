/*
 * Moves a finger back and forth between two poses at constant speeds, in unscaled time. Start puts
 * it at the first pose and works out the speeds; Update moves it and turns it round on arrival.
 * Poses changed after Start do not change the speeds.
 */
#include "game/services/hongbao/FingerClick.h"

#include "platform/math/Vector3.h"
#include "platform/objects/Time.h"

namespace qv::HongbaoStarter {

namespace {
platform::Vector3 Flat(platform::Vector2 v) { return {v.x, v.y, 0.0f}; }
constexpr float kArrived = 0.00001f;
}  // namespace

void FingerClick::Start() {
    if (fingerPoint) {
        fingerPoint->SetLocalPosition(Flat(point0));
        fingerPoint->SetLocalScale(Flat(scale0));
    }
    dirClick = false;
    duration = 0.0f;
    // A stroke of no time would never move: it snaps at once instead.
    const float stroke = clickSpeed > 0.0f ? clickSpeed : 1e-6f;
    // Units per second: points 100 apart with a stroke of 0.5 s give 200.
    deltaDist = platform::Vector2::Distance(point0, point1) / stroke;
    deltaScale = platform::Vector2::Distance(scale0, scale1) / stroke;
}

void FingerClick::Update() {
    if (!fingerPoint) return;
    const platform::Vector3 position = Flat(dirClick ? point0 : point1);
    const platform::Vector3 scale = Flat(dirClick ? scale0 : scale1);
    const float dt = platform::Time::UnscaledDeltaTime();
    fingerPoint->SetLocalPosition(
        platform::Vector3::MoveTowards(fingerPoint->LocalPosition(), position, deltaDist * dt));
    fingerPoint->SetLocalScale(
        platform::Vector3::MoveTowards(fingerPoint->LocalScale(), scale, deltaScale * dt));
    // Position alone decides arrival; the scale is then set to its target even if it lags behind.
    if (platform::Vector3::Distance(fingerPoint->LocalPosition(), position) < kArrived) {
        fingerPoint->SetLocalPosition(position);
        fingerPoint->SetLocalScale(scale);
        dirClick = !dirClick;
    }
}

void FingerClick::RemapRefs(const platform::RefMap& map) { map.RemapInPlace(fingerPoint); }

}  // namespace qv::HongbaoStarter
