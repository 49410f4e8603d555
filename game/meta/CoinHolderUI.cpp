/*
 * Counts picked-up coins in a label that follows the player, then sends them flying to the coin
 * icon. CoinCollected adds to the burst and restarts a timer; when the timer runs out, Launch
 * takes coins from the pool and tweens them, and Arrive credits them one at a time. _coinsToClaim
 * holds what was counted but not yet credited, and OnGameModeEnd pays out that remainder, so a
 * flight cut short loses nothing. The holder runs on the static late update, from which it must be
 * removed before it goes away.
 */
#include "game/meta/CoinHolderUI.h"

#include <algorithm>
#include <string>

#include "framework/character/RodiMovementDataSet.h"
#include "framework/foundation/engine/KUIExtension.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "game/common/QVMainGroups.h"
#include "game/common/SoundManager.h"
#include "game/meta/QRBUIManager.h"
#include "platform/core/StaticReset.h"
#include "platform/debug/BuildInfo.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {
constexpr float kCornerSoundVolume = 0.9f;

platform::Ref<CoinHolderUI>& TheCoinHolderUI() {
    static platform::Ref<CoinHolderUI> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}

// Coins that belong to a pool go back to it, and others are destroyed; null is ignored.
void GiveBack(platform::SceneObject* coin) {
    if (!coin) return;
    if (auto* member = coin->GetComponent<varnel::GOPoolMember>()) {
        member->ReturnPool();
    } else {
        platform::Destroy(coin);
    }
}
}  // namespace

// Null when there is no player or it has no movement data, so callers need a fallback.
platform::Transform* CoinHolderUI::PlayerMoveTransform() {
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    auto* movement = player ? player->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr;
    return movement ? movement->MoveTransform() : nullptr;
}

CoinHolderUI* CoinHolderUI::instance() { return TheCoinHolderUI().Get(); }

// Returns a reference, so callers change the count in place.
int& CoinHolderUI::coinNewGotNum() {
    static int count = 0;
    static platform::StaticReset::Registration reset([] { count = 0; });
    return count;
}

void CoinHolderUI::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    // A holder started later does not take over while the first one is still there.
    if (!TheCoinHolderUI()) TheCoinHolderUI() = this;
    _camera = platform::Camera::Main();
    _cameraTransform = _camera ? _camera->GetTransform() : nullptr;
    rt = GetComponent<platform::RectTransform>();
    cg = GetComponent<platform::CanvasGroup>();
    // The animator that plays the collect reaction sits on the parent of the target, not on the
    // target itself.
    platform::Transform* parent = target ? target->Parent() : nullptr;
    anim = parent ? parent->GetComponent<platform::Animator>() : nullptr;
    // The game mode may start again without an end in between; the flag keeps the handler from
    // being added twice.
    if (!_isRegisteredToLateUpdate) {
        varnel::StaticUpdater::onLateUpdate.Add<&CoinHolderUI::OnLateUpdate>(*this);
        _isRegisteredToLateUpdate = true;
    }
    coinNewGotNum() = 0;
}

void CoinHolderUI::OnLateUpdate() {
    // Without its rect transform, for instance once the object is destroyed, the holder takes
    // itself off the update.
    if (!rt) {
        Unsubscribe();
        return;
    }
    if (platform::Transform* player = PlayerMoveTransform())
        GetTransform()->SetLocalPosition(player->Position() + offset);
    // A developer shortcut, refused outside development builds.
    if (platform::BuildInfo::IsDevelopmentBuild() && platform::Input::GetKeyDown(platform::KeyCode::N))
        CoinCollected();
    // Copying the camera's rotation keeps the label parallel to the screen.
    if (_cameraTransform) GetTransform()->SetRotation(_cameraTransform->Rotation());
}

// Three counts grow together but are cleared at different times: the total for the game mode, the
// burst shown in the label, and the coins still owed. If coinArg were 5, two quick pickups would
// show +10 and later launch ten coins.
void CoinHolderUI::CoinCollected() {
    coinNewGotNum() += QRBUIManager::coinArg;
    collectedCoinCount += QRBUIManager::coinArg;
    _coinsToClaim += QRBUIManager::coinArg;
    if (collectedCoinTxt) collectedCoinTxt->SetText("+" + std::to_string(collectedCoinCount));
    // Stopping the running timer makes the wait start over. With a show time of 2 seconds, pickups
    // at 0 and 1.5 launch together at 3.5.
    StopAllRoutines();
    if (cg) cg->alpha = 1.0f;
    StartRoutine(HideAfterShowTime());
}

platform::Routine CoinHolderUI::HideAfterShowTime() {
    co_await platform::Seconds(CoinHolderShowTime);
    Launch(collectedCoinCount);
    if (cg) cg->alpha = 0.0f;
    // Only the burst is cleared, after Launch has used it; _coinsToClaim stays until coins arrive
    // or the level ends.
    collectedCoinCount = 0;
}

void CoinHolderUI::Launch(int count) {
    // When nothing can fly, the coins remain in _coinsToClaim and are credited at the end of the
    // game mode. The same holds for a coin the pool fails to supply.
    if (count < 1 || !GOPool || !coinUIPrefab) return;
    platform::Transform* player = PlayerMoveTransform();
    const platform::Vector3 from =
        player ? player->Position() + platform::Vector3::up : platform::Vector3::up;
    for (int i = 0; i < count; ++i) {
        platform::SceneObject* coin = GOPool->Retrieve(coinUIPrefab.Get());
        if (!coin) continue;
        coinsQueue.push(coin);
        coin->GetTransform().SetParent(coinHolderParent ? &coinHolderParent->GetTransform() : nullptr, false);
        const platform::Vector3 point =
            _canvas && _camera ? varnel::KUIExtension::GetWorldToCanvasPoint(*_canvas, *_camera, from)
                               : platform::Vector3::zero;
        coin->GetTransform().SetLocalPositionAndRotation(point, platform::Quaternion::identity);
    }
    // The flight is a local move, so the icon's world position is converted into the canvas's
    // space first.
    const platform::Vector3 to = target && _canvas
                                     ? _canvas->GetTransform()->InverseTransformPoint(target->Position())
                                     : platform::Vector3::zero;
    while (!coinsQueue.empty()) {
        platform::Ref<platform::SceneObject> coin = coinsQueue.front();
        coinsQueue.pop();
        if (!coin) continue;
        // Listed before the tween starts, so that OnGameModeEnd can find and stop the coin at any
        // point of its flight.
        _flying.push_back(coin);
        // A separate random duration for each coin spreads out the arrivals of one burst.
        const float duration = platform::Random::Range(minAnimDuration, maxAnimDuration);
        platform::Tweens::LocalMove(coin->GetTransform(), to, duration)
            .SetEase(easeType)
            .OnComplete(this, [this, coin] { Arrive(coin.Get()); });
    }
}

// Credits one coin and lowers the debt by one, so the two always move together; the debt never
// drops below 0.
void CoinHolderUI::Arrive(platform::SceneObject* coin) {
    std::erase(_flying, platform::Ref<platform::SceneObject>(coin));
    varnel::DefaultPlayerInventory::AddItem(_coinKey.Get(), 1);
    _coinsToClaim = std::max(0, _coinsToClaim - 1);
    GiveBack(coin);
    if (anim) anim->SetTrigger("collect");
    if (SoundManager* sound = SoundManager::i())
        sound->PlaySFX(sound->coinToCornerSound.Get(), kCornerSoundVolume);
}

// The level is over: what was counted is credited now and once, so a pending burst and the coins
// still flying stop here.
void CoinHolderUI::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    Unsubscribe();
    StopAllRoutines();
    for (const platform::Ref<platform::SceneObject>& coin : _flying) {
        if (!coin) continue;
        // The tween is killed before the coin goes back, or the old flight could keep moving a
        // coin the pool has already handed out again.
        platform::Tweens::Kill(coin->GetTransform());
        GiveBack(coin.Get());
    }
    _flying.clear();
    // The debt covers both flying coins and a burst not yet launched. Of 10 counted coins with 4
    // arrived, 6 are added here; clearing the debt afterwards makes a second call add nothing.
    if (_coinsToClaim > 0) varnel::DefaultPlayerInventory::AddItem(_coinKey.Get(), _coinsToClaim);
    _coinsToClaim = 0;
    collectedCoinCount = 0;
    if (cg) cg->alpha = 0.0f;
}

void CoinHolderUI::OnValidDestroy() { Unsubscribe(); }

// May be called repeatedly: the end of the mode, the destruction and the late update all come
// here, and the flag lets only the first call remove the handler.
void CoinHolderUI::Unsubscribe() {
    if (!_isRegisteredToLateUpdate) return;
    varnel::StaticUpdater::onLateUpdate.Remove<&CoinHolderUI::OnLateUpdate>(*this);
    _isRegisteredToLateUpdate = false;
}

}  // namespace qv
