/*
 * Throws a grenade on a computed arc, sets off its blast some time after landing and makes its
 * glow pulse. The launch sets the velocity once, and each physics step then adds the same gravity
 * the velocity was computed from. A trigger contact on an accepted layer starts the landing
 * routine, which activates the blast child. GrenadeDamage then raises the hit with the owner,
 * applier and event held by the grenade, and destroys its own parent object. The flicker shares no
 * state with either.
 */
#include "game/abilities/Grenade.h"

#include <algorithm>
#include <cmath>

#include "framework/foundation/pools/VPoolExtension.h"
#include "game/abilities/projectiles/ProjectileHits.h"
#include "game/common/Yielders.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {
constexpr float kColliderArmDelay = 0.3f;
constexpr float kLaunchPoll = 0.1f;
constexpr float kSpinPerSecond = 100.0f;
constexpr float kGlowTop = 6.0f;
}  // namespace

void Grenade::Awake() {
    if (!rb) rb = GetSceneObject()->GetComponent<platform::Rigidbody>();
}

void Grenade::OnStart() {
    Cloneable::OnStart();
    if (!_nonTargeted) Launch();
    StartRoutine(ArmCollider());
}

platform::Routine Grenade::ArmCollider() {
    co_await Yielders::Get(kColliderArmDelay);
    if (auto* sphere = GetSceneObject()->GetComponent<platform::SphereCollider>()) sphere->SetEnabled(true);
}

platform::Routine Grenade::LaunchCo() {
    while (!Target) co_await Yielders::Get(kLaunchPoll);
    // Launch checks for the body only now; without one the routine ends and does not try again.
    Launch();
}

void Grenade::Launch() {
    platform::Rigidbody* body = rb.Get();
    // CalculateLaunchVelocity dereferences Target unchecked, so this test has to come first.
    if (!Target || !body) return;
    // Its own gravity: every other body keeps the world's.
    body->SetUseGravity(false);
    body->SetVelocity(CalculateLaunchVelocity());
    _launched = true;
}

platform::Vector3 Grenade::CalculateLaunchVelocity() const {
    const platform::Vector3 from = rb ? rb->Position() : GetTransform()->Position();
    const platform::Vector3 to = Target->Position();
    const float dy = to.y - from.y;
    const platform::Vector3 dxz(to.x - from.x, 0.0f, to.z - from.z);
    // A target above the apex raises the apex to it, so the throw still has a flight time.
    const float apex = std::max(Height, dy);
    const float vy = std::sqrt(-2.0f * Gravity * apex);
    // Time up to the apex plus time down to the target's height. With Gravity -18, Height 5 and a
    // level target each half takes about 0.75 s, so a target 15 units away needs about 10 units
    // per second sideways.
    const float time = std::sqrt(-2.0f * apex / Gravity) + std::sqrt(2.0f * (dy - apex) / Gravity);
    return platform::Vector3(0.0f, vy, 0.0f) + dxz / time;
}

void Grenade::Update() {
    const float turn = platform::Time::DeltaTime() * kSpinPerSecond;
    platform::Transform& own = *GetTransform();
    own.SetRotation(own.Rotation() * platform::Quaternion::Euler(turn, turn, turn));
}

void Grenade::FixedUpdate() {
    platform::Rigidbody* body = rb.Get();
    // Acceleration mode ignores mass, so the arc holds for a body of any weight. A grenade that
    // was dropped never sets _launched and gets no force here.
    if (_launched && body && !body->IsKinematic())
        body->AddForce(platform::Vector3(0.0f, Gravity, 0.0f), platform::ForceMode::Acceleration);
}

void Grenade::OnTriggerEnter(platform::Collider& other) {
    if (!layerMask.Contains(other.GetSceneObject()->Layer())) return;
    StartRoutine(Land());
}

platform::Routine Grenade::Land() {
    if (platform::SceneObject* indicator = GrenadeIndicator.Get()) indicator->SetActive(true);
    co_await Yielders::Get(ExplodeDelay);
    projectiles::Feedback(_feedbackEvent.Get(), Owner());
    if (platform::SceneObject* blast = ColliderObject.Get()) blast->SetActive(true);
    platform::Template* explosion = GrenadeExplosionPrefab.Get();
    if (explosion && GOPool) {
        const platform::Vector3 at = GetTransform()->Position();
        // The explosion appears at world height 0: a grenade at (3, 0.4, 7) places it at (3, 0,
        // 7).
        varnel::VPoolExtension::Retrieve(*GOPool, explosion->Root(), platform::Vector3(at.x, 0.0f, at.z),
                                         platform::Quaternion::identity);
    }
}

void Grenade::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    // The game-mode base leaves its membership pointing at the template.
    map.RemapInPlace(_poolMember);
    // Without these a copy would switch the template's children on and push the template's body.
    map.RemapInPlace(ColliderObject);
    map.RemapInPlace(GrenadeIndicator);
    map.RemapInPlace(rb);
}

void GrenadeDamage::OnTriggerEnter(platform::Collider& other) {
    Grenade* grenade = _grenade.Get();
    const std::string& tag = other.Tag();
    if (grenade && (tag == "Player" || tag == "Enemy" || tag == "Boss") && !_justHurtedPlayer) {
        varnel::IMainBehaviour* main = projectiles::MainOn(&other);
        if (main && main != grenade->Owner()) {
            projectiles::RaiseHit(grenade->PhysicalHitEvent(), grenade->Applier(), grenade->Owner(), main,
                                  GetTransform()->Position());
            // Set only after a real hit, so touching the thrower or an untagged collider does not
            // use up the one hit.
            _justHurtedPlayer = true;
        }
    }
    // Runs for every contact, including those that hurt nobody.
    StartRoutine(RemoveNextFrame());
}

platform::Routine GrenadeDamage::RemoveNextFrame() {
    co_await platform::NextFrame();
    if (platform::Transform* parent = GetTransform()->Parent()) platform::Destroy(parent->GetSceneObject());
}

void GrenadeEmissiveFlicker::Start() {
    _meshRenderer = GetSceneObject()->GetComponent<platform::MeshRenderer>();
}

void GrenadeEmissiveFlicker::Update() {
    // Between the limits the direction is kept. The test precedes the step, so the amount can pass
    // a limit by one frame's change, 0.5 at speed 25 and 0.02 s.
    if (EmissiveAmount <= 0.0f)
        _increase = true;
    else if (EmissiveAmount >= kGlowTop)
        _increase = false;
    const float change = platform::Time::DeltaTime() * FlickSpeed;
    EmissiveAmount += _increase ? change : -change;
    if (platform::MeshRenderer* renderer = _meshRenderer.Get())
        if (platform::Material* material = renderer->OwnMaterial())
            material->SetColor("_EmissionColor", platform::Color::white * EmissiveAmount);
}

}  // namespace qv
