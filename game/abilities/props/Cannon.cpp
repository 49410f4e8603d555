/*
 * Holds a player in a cannon and, on a tap of the launch button, shoots the player along an arc to
 * a landing target. The occupied state finds the player and its rigid body on entry, then on the
 * tap moves both to the muzzle, sets the launch velocity and releases the player. During the
 * flight a component on the player's body supplies the gravity until the first contact. The
 * velocity is worked out from the same gravity value, so the two must stay in step.
 */
#include "game/abilities/props/Cannon.h"

#include <algorithm>
#include <cmath>

#include "framework/character/RodiDisableReceiverDataSet.h"
#include "framework/mains/application/DefaultPoolProvider.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVPlayerDataSet.h"
#include "platform/objects/Objects.h"
#include "platform/physics/Collider.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

void CannonManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    InstallData(main, _cannonData);
    InstallData(main, _agentConditionData);
    InstallData(main, _targetableData);
    InstallData(main, _movementData);
    _attributes.Install(main);
}

void CannonNotOccupiedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _targetableData = &Main()->GetDataSet<AgentTargetableDataSet>();
    _cannonData = &Main()->GetDataSet<CannonDataSet>();
    _targetableData->SetIsTargetable(true);
    // The occupied state's exit leaves the canvas alone, so this hides it when the player left
    // without a launch.
    props::SetActive(_cannonData->_cannonCanvas, false);
}

// Engine gravity goes off here because FixedUpdate adds its own pull, and both together would
// shorten the arc. Calling it again restarts the flight with the new body and value.
void QVOwnGravity::Begin(platform::Rigidbody& body, float value) {
    _body = &body;
    gravity = value;
    _flying = true;
    body.SetUseGravity(false);
}

void QVOwnGravity::FixedUpdate() {
    platform::Rigidbody* body = _body.Get();
    // Acceleration mode ignores mass, which fits the launch calculation, as that has no mass in
    // it. The value is negative for a downward pull: -9.81 gives (0, -9.81, 0).
    if (_flying && body) body->AddForce(platform::Vector3::up * gravity, platform::ForceMode::Acceleration);
}

void QVOwnGravity::OnCollisionEnter(const platform::Collision&) {
    // Only the first contact ends the flight. Later ones must not switch engine gravity on again,
    // since other code may have changed it since.
    if (!_flying) return;
    _flying = false;
    if (platform::Rigidbody* body = _body.Get()) body->SetUseGravity(true);
}

void CannonOccupiedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    platform::StateDrivenCamera* rig = platform::FindObjectOfType<platform::StateDrivenCamera>();
    _stateDrivenCamera = rig;
    // Without a camera rig the animator stays null, and the launch skips its "Grounded" change.
    _animator = rig ? rig->GetComponent<platform::Animator>() : nullptr;
    _cannonData = &Main()->GetDataSet<CannonDataSet>();
    _agentConditionData = &Main()->GetDataSet<AgentConditionData>();
    _playerMain = props::Player();
    auto* movement = _playerMain ? _playerMain->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    // A player without movement data or a body leaves this null. The tap still goes through, but
    // Launch then sets no velocity.
    _playerRb = movement ? movement->Rigidbody() : nullptr;
    // The panel goes with the first renderer: a cannon without meshes keeps it.
    for (const auto& renderer : _cannonData->CannonMeshes) {
        props::SetMaterial({renderer}, _cannonData->OccupiedMaterial.Get());
        props::ToggleJoystickPanel(false);
    }
    props::SetActive(_cannonData->_cannonCanvas, true);
    props::SetActive(_cannonData->_tapVisual, true);
    if (platform::Button* button = _cannonData->LaunchButton.Get())
        button->onClick().Add<&CannonOccupiedState::OnLaunchButtonClicked>(*this);
}

void CannonOccupiedState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // The data pointer is null until the first entry, so it is checked before the button is read.
    if (platform::Button* button = _cannonData ? _cannonData->LaunchButton.Get() : nullptr)
        button->onClick().Remove<&CannonOccupiedState::OnLaunchButtonClicked>(*this);
    props::ToggleJoystickPanel(true);
}

void CannonOccupiedState::OnLaunchButtonClicked() {
    // Only the player still in the cannon is launched: a tap from inside a launch's changes may
    // come after that launch let the player go, or after the player took another host.
    if (!props::HoldsPlayer(Main())) {
        props::Release(Main(), *_agentConditionData);
        return;
    }
    CannonDataSet& data = *_cannonData;
    if (platform::AudioSource* source = data.AudioSource()) source->PlayOneShot(data.FireSound());
    props::SetActive(data._cannonCanvas, false);
    if (platform::Animator* animator = _animator.Get()) animator->SetBool("Grounded", false);
    if (platform::AnimationDeck* deck = data.Clipdeck(); deck && data.FiringAnimation())
        deck->Play(*data.FiringAnimation());
    platform::Transform* muzzle = data.CannonAimTransform();
    // Without an aim transform the cannon's own position serves as the muzzle, for the effect and
    // for the player alike.
    const platform::Vector3 at = muzzle ? muzzle->Position() : Main()->GetTransform()->Position();
    if (platform::Template* fx = data.ExplosionFx())
        varnel::DefaultPoolProvider::Retrieve(fx->Root(), at, platform::Quaternion::identity);
    varnel::IMainBehaviour* player = _playerMain.Get();
    if (!player) return;
    if (auto* disable = player->TryGetDataSet<varnel::RodiDisableReceiverDataSet>())
        disable->SetActiveDisablePrefab(data.LaunchDisablePrefab());
    // A listener of the flight disable may have let the player go, made it take another host or
    // launched it with a tap of its own: the flight is not this launch's any more.
    if (!props::HoldsPlayer(Main())) {
        props::Release(Main(), *_agentConditionData);
        return;
    }
    platform::Transform* moved = player->MovementTransform();
    // The move has to come before Launch, which measures the arc from the body's position.
    if (moved) moved->SetPosition(at);
    if (platform::Rigidbody* body = _playerRb.Get()) {
        // The body on the moved object is there at once, so the flight is worked out from the muzzle.
        if (moved == &body->GetSceneObject()->GetTransform()) body->SetPosition(at);
        // A kinematic body does not respond to forces or a set velocity, so this must come before
        // Launch.
        body->SetIsKinematic(false);
    }
    QVPlayerDataSet* possession = player->TryGetDataSet<QVPlayerDataSet>();
    if (possession) possession->AbilitySelectDelay = 0.5f;
    if (auto* character = player->TryGetDataSet<CharacterDataSet>())
        if (platform::Collider* collider = character->Collider.Get()) collider->SetEnabled(true);
    Launch();
    props::Release(Main(), *_agentConditionData);
}

void CannonOccupiedState::Launch() {
    platform::Rigidbody* body = _playerRb.Get();
    if (!body) return;
    // The flight's gravity belongs to the player's body: the world's gravity stays as it is.
    auto* own = body->GetSceneObject()->GetComponent<QVOwnGravity>();
    // The component is reused on later launches; a second one on the same body would add its pull
    // to the first.
    if (!own) own = body->GetSceneObject()->AddComponent<QVOwnGravity>();
    // This must be the same gravity that CalculateLaunchVelocity uses, or the body misses the
    // landing target.
    own->Begin(*body, _cannonData->Gravity());
    body->SetVelocity(CalculateLaunchVelocity());
}

// Splits the flight into a rise to height h and a fall to the target, and spreads the horizontal
// distance over the total time. With gravity -10, height 5 and a target 8 units away in x at the
// same level, the rise takes 1 second and the fall 1 second. The upward speed is then 10 and the x
// speed 4.
platform::Vector3 CannonOccupiedState::CalculateLaunchVelocity() const {
    platform::Rigidbody* body = _playerRb.Get();
    platform::Transform* target = _cannonData->LandingTarget();
    if (!body || !target) return {};
    const platform::Vector3 p = body->Position();
    const platform::Vector3 t = target->Position();
    const float g = _cannonData->Gravity();
    // A target above the apex lifts the apex to it, so the fall time stays real.
    const float h = std::max(_cannonData->Height(), t.y - p.y);
    // Zero gravity would divide by zero and upward gravity would put a negative number under the
    // root. Written as negated comparisons, the tests also reject NaN. The result is then a zero
    // velocity.
    if (!(g < 0.0f) || !(h > 0.0f)) return {};
    // The first root is the rise and the second the fall. A target at the apex makes the fall
    // zero, and the total stays above zero because h does, so the divisions below hold.
    const float time = std::sqrt(-2.0f * h / g) + std::sqrt(std::max(0.0f, 2.0f * (t.y - p.y - h) / g));
    const platform::Vector3 vertical = platform::Vector3::up * std::sqrt(-2.0f * g * h);
    return vertical + platform::Vector3((t.x - p.x) / time, 0.0f, (t.z - p.z) / time);
}

// Each half of the sweep starts the other when it completes, so one call to either keeps the head
// turning, one second per half. The chain stops when a half begins and finds no head transform.
void CannonOccupiedState::PlayT1() {
    platform::Transform* head = _cannonData ? _cannonData->CannonHeadTransform() : nullptr;
    if (!head) return;
    platform::Tweens::LocalRotate(*head, {0.0f, 30.0f, 0.0f}, 1.0f)
        .SetEase(platform::Ease::Linear)
        .SetLoops(1, platform::LoopType::Yoyo)
        .OnComplete(platform::Delegate<void()>::Bind<&CannonOccupiedState::PlayT2>(*this));
}

void CannonOccupiedState::PlayT2() {
    platform::Transform* head = _cannonData ? _cannonData->CannonHeadTransform() : nullptr;
    if (!head) return;
    platform::Tweens::LocalRotate(*head, {0.0f, -30.0f, 0.0f}, 1.0f)
        .SetEase(platform::Ease::Linear)
        .SetLoops(1, platform::LoopType::Yoyo)
        .OnComplete(platform::Delegate<void()>::Bind<&CannonOccupiedState::PlayT1>(*this));
}

}  // namespace qv
