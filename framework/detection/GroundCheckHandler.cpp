/*
 * Looks for ground beneath a transform and reports it as a GroundDetectionArg. Initialize supplies
 * the transform, CheckGround casts a sphere and keeps the nearest hit, and Reset drops the
 * transform so that another can be given. The casts write into one buffer shared by all handlers,
 * so a hit is copied into the handler before it is used.
 */
#include "framework/detection/GroundCheckHandler.h"

#include <array>

#include "platform/core/StaticReset.h"
#include "platform/debug/DebugDraw.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

std::span<platform::RaycastHit> GroundCheckHandler::SharedResults() {
    static std::array<platform::RaycastHit, kSharedResults> results;
    // Registered once, on the first call, so that a static reset also clears hits left in the
    // buffer.
    static platform::StaticReset::Registration reset([] { results.fill(platform::RaycastHit{}); });
    return results;
}

void GroundCheckHandler::Initialize(platform::Transform* moveTransform) {
    // A second call is ignored; changing the transform takes a Reset first.
    if (_isInitialized) return;
    _moveTransform = moveTransform;
    _isInitialized = true;
}

void GroundCheckHandler::Reset() {
    if (!_isInitialized) return;
    _isInitialized = false;
    _isDetectingGround = false;
    _isGrounded = false;
    _moveTransform = nullptr;
    _groundHitInfo = platform::RaycastHit{};
}

bool GroundCheckHandler::GroundSphereCast(platform::LayerMask layers, float radius) {
    const platform::Transform* transform = _moveTransform.Get();
    if (!transform) return false;
    // The lift puts the bottom of the sphere 0.1 above the transform's position. With a radius of
    // 0.3 the centre starts 0.4 up, so an upright transform standing on flat ground gets a hit
    // distance of about 0.1.
    const platform::Vector3 origin = transform->Position() + platform::Vector3::up * (radius + 0.1f);
    std::span<platform::RaycastHit> results = SharedResults();
    const int count = platform::Physics::SphereCastNonAlloc(origin, radius, -transform->Up(), results,
                                                            _groundRayDistance, layers);
    _groundHitInfo = platform::RaycastHit{};
    // The nearest of the hits found, whatever order the buffer was filled in.
    for (int i = 0; i < count; ++i) {
        const platform::RaycastHit& hit = results[static_cast<size_t>(i)];
        // The first hit is taken without comparing, since the cleared hit's distance means
        // nothing. Distances 0.5, 0.2, 0.2 keep the second hit, as a tie does not replace it.
        if (i == 0 || hit.distance < _groundHitInfo.distance) _groundHitInfo = hit;
    }
    return count > 0;
}

bool GroundCheckHandler::GroundRaycast(platform::LayerMask layers) {
    const platform::Transform* transform = _moveTransform.Get();
    if (!transform) return false;
    platform::RaycastHit hit;
    const bool found = platform::Physics::Raycast(transform->Position() + platform::Vector3::up * 0.1f,
                                                  platform::Vector3::down, hit, _groundRayDistance, layers);
    _groundHitInfo = found ? hit : platform::RaycastHit{};
    return found;
}

GroundDetectionArg GroundCheckHandler::CheckGround(platform::LayerMask groundCheckLayers, float radius) {
    GroundDetectionArg arg;
    if (!_isInitialized) return arg;
    _isDetectingGround = GroundSphereCast(groundCheckLayers, radius);
    platform::Collider* ground = _isDetectingGround ? _groundHitInfo.collider.Get() : nullptr;
    if (ground) {
        // Finding ground is not yet being grounded: the hit must also be nearer than
        // _groundedFlagDistance. Ground farther off still fills the transform, rigidbody and
        // velocity, while IsHittingGround stays false.
        _isGrounded = _groundHitInfo.distance < _groundedFlagDistance;
        _physicMaterial = ground->SharedMaterial();
        arg.GroundTransform = ground->GetTransform();
        platform::Rigidbody* body = ground->AttachedRigidbody();
        arg.GroundRigidbody = body;
        // Ground without a rigidbody counts as standing still.
        arg.GroundVelocity = body ? body->Velocity() : platform::Vector3::zero;
    } else {
        _isGrounded = false;
    }
    if (const platform::Transform* transform = _moveTransform.Get()) {
        const platform::Vector3 from = transform->Position() + platform::Vector3::up * 0.1f;
        platform::DebugDraw::Line(from, from + platform::Vector3::down * _groundRayDistance,
                                  _isGrounded ? platform::Color::green : platform::Color::red);
    }
    arg.IsHittingGround = _isGrounded;
    return arg;
}

}  // namespace varnel
