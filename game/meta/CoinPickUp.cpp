/*
 * Runs one coin from drop to collection. A run begins at game mode start or on retrieval from the
 * pool, and the coin then either flies to the player after a delay or rests and checks on each
 * update whether the player is near and in sight. The flight plays the sounds, reports to the coin
 * holder and hands the coin back to its pool. _behaviourRunning mirrors the update subscription,
 * and _collected blocks a second flight.
 */
#include "game/meta/CoinPickUp.h"

#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/mains/application/DefaultPoolProvider.h"
#include "game/common/Yielders.h"
#include "game/meta/CoinHolderUI.h"
#include "platform/math/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {
constexpr float kSightLength = 500.0f;
constexpr float kSoundVolume = 0.5f;

// A resting coin floats where it fell.
void Rest(platform::SceneObject& object) {
    if (auto* body = object.GetComponent<platform::Rigidbody>()) body->SetUseGravity(false);
}
}  // namespace

void CoinPickUp::OnStart() { layer_mask = platform::LayerMask::GetMask({"Obstacle", "Player"}); }

void CoinPickUp::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    // Coins still waiting in the pool are left alone; OnRetrievedFromPool starts them when they
    // are taken out.
    if (!IsInPool() && !_behaviourRunning) StartBehaviour();
}

void CoinPickUp::OnRetrievedFromPool() {
    if (IsGameModeRunning()) StartBehaviour();
}

void CoinPickUp::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    if (_behaviourRunning && PoolMember()) PoolMember()->ReturnPool();
}

void CoinPickUp::StartBehaviour() {
    _audioSource.Get(nullptr);
    if (collectOnEnable) {
        StartRoutine(Fly(MoveToPlayerDelay));
    } else {
        Rest(*GetSceneObject());
    }
    varnel::StaticUpdater::onUpdate.Add<&CoinPickUp::OnUpdate>(*this);
    _behaviourRunning = true;
}

void CoinPickUp::OnUpdate() {
    // A coin with collectOnEnable already got its flight in StartBehaviour, and _collected keeps
    // later updates from starting another.
    if (collectOnEnable || _collected) return;
    platform::Transform* player = CoinHolderUI::PlayerMoveTransform();
    if (!player) return;
    const platform::Vector3 from = GetTransform()->Position();
    const platform::Vector3 towards = player->Position() - from;
    if (towards.Magnitude() >= PickupRange) return;
    platform::RaycastHit hit;
    // The mask covers obstacles as well as the player, so the nearest hit decides: a wall in
    // between fails the tag test and the coin keeps resting.
    if (platform::Physics::Raycast(from, towards.Normalized(), hit, kSightLength, layer_mask) &&
        hit.collider && hit.collider->GetSceneObject()->CompareTag("Player"))
        StartRoutine(Fly(0.0f));
}

platform::Routine CoinPickUp::Fly(float delay) {
    // Set ahead of the first wait, because OnUpdate keeps running during the flight.
    _collected = true;
    co_await Yielders::Get(delay);
    if (platform::AudioSource* source = _audioSource.Value().Get()) {
        source->PlayOneShot(_vacuumSound.Get(), kSoundVolume);
        source->PlayOneShot(_collectSound.Get(), kSoundVolume);
    }
    platform::Transform* player = CoinHolderUI::PlayerMoveTransform();
    // The target is the player's position at this moment; the tween does not follow later
    // movement.
    if (player)
        platform::Tweens::Move(*GetTransform(), player->Position(), _moveDuration)
            .SetEase(platform::Ease::Linear);
    if (CoinHolderUI* holder = CoinHolderUI::instance()) holder->CoinCollected();
    if (_coinCollectedEvent) _coinCollectedEvent->Raise();
    co_await Yielders::Get(_moveDuration);
    // Looked up again because the player may have gone during the wait.
    player = CoinHolderUI::PlayerMoveTransform();
    if (effectCount > 0 && player) {
        if (platform::SceneObject* effect = varnel::DefaultPoolProvider::Retrieve(pickEffect.Get())) {
            effect->GetTransform().SetPosition(player->Position());
            effect->GetTransform().SetParent(player);
        }
        --effectCount;
    }
    Unsubscribe();
    if (PoolMember()) PoolMember()->ReturnPool();
}

void CoinPickUp::OnReturnPool() { StopBehaviour(); }
void CoinPickUp::OnValidDestroy() { StopBehaviour(); }

void CoinPickUp::StopBehaviour() {
    _collected = false;
    // A pooled coin is reused, so leftover effects must not carry over into its next run.
    effectCount = 0;
    Unsubscribe();
}

void CoinPickUp::Unsubscribe() {
    // Fly, the return to the pool and destruction can all lead here; the flag makes repeated calls
    // harmless.
    if (!_behaviourRunning) return;
    varnel::StaticUpdater::onUpdate.Remove<&CoinPickUp::OnUpdate>(*this);
    _behaviourRunning = false;
}

}  // namespace qv
