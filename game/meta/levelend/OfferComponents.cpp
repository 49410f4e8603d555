/*
 * Drives the ability offer of a level through signals and shared fields. One component raises the
 * offer flag when the game mode starts and reveals the offer's objects when its signal fires; a
 * second answers the win signal by raising another one. The last two overwrite an authored ability
 * key, and for the panel its objects as well, when the skill order is 1.
 */
#include "game/meta/levelend/OfferComponents.h"

#include "framework/foundation/devtools/VDebug.h"
#include "framework/ui/DefaultPlayerInventory.h"
#include "game/common/SignalLinks.h"
#include "game/meta/DeckAndCards.h"
#include "game/meta/QRBUIManager.h"
#include "game/meta/WinView.h"
#include "platform/math/Vector3.h"

namespace qv {

namespace {
// The skill order whose variant swaps the authored offer.
constexpr int kVariantOrder = 1;
}  // namespace

void EnableOfferOnEvent::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    if (_showOfferEvent) _showOfferEvent->Register<&EnableOfferOnEvent::OnGameWin>(*this);
}

void EnableOfferOnEvent::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    LevelFinishNextButton.Get(nullptr);
    _hasAbilityOffer.Get(nullptr);
    // A key present at count 0 (an achieved ability) raises no offer.
    if (!AbilityKey || varnel::DefaultPlayerInventory::Data().ContainsKey(AbilityKey->Key())) return;
    _hasAbilityOffer.SetValue(true);
    varnel::VDebug::Log("abilityoffertrue1");
}

void EnableOfferOnEvent::OnGameWin() {
    // Unregistering first makes this run at most once per registration, even if the signal is
    // raised again.
    if (_showOfferEvent) _showOfferEvent->Unregister<&EnableOfferOnEvent::OnGameWin>(*this);
    // The start asks whether the key exists, this line how many are held: a key stored at count 0
    // leaves the flag alone, yet lets the objects appear if the signal fires.
    if (!AbilityKey || varnel::DefaultPlayerInventory::GetItemCount(AbilityKey.Get()) >= 1) return;
    for (const platform::Ref<platform::SceneObject>& object : EnableObjects)
        if (object) object->SetActive(true);
    if (QRBUIManager* hub = QRBUIManager::instance()) hub->ScaleHideWinView();
}

void EnableOfferOnEvent::OnGameModeFinalize(bool wasFinalized) {
    VizizozGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    // The start only ever writes true, so without this the flag would carry over into a level
    // whose ability is already owned.
    _hasAbilityOffer.SetValue(false);
    if (_showOfferEvent) _showOfferEvent->Unregister<&EnableOfferOnEvent::OnGameWin>(*this);
}

void OnWinEnableOffer::OnStart() {
    if (_winEvent) _winEvent->Register<&OnWinEnableOffer::OnWin>(*this);
    WinView::OnShow().Add<&OnWinEnableOffer::OnWinViewShown>(*this);
}

void OnWinEnableOffer::OnDestroy() {
    VizizozGameModeBehaviour::OnDestroy();
    if (_winEvent) _winEvent->Unregister<&OnWinEnableOffer::OnWin>(*this);
    WinView::OnShow().Remove<&OnWinEnableOffer::OnWinViewShown>(*this);
}

void OnWinEnableOffer::OnWin() { SignalLinks::Raise(_raisedShowOffer); }

void OnWinEnableOffer::OnWinViewShown() {
    GetSceneObject()->GetTransform().SetLocalScale(platform::Vector3::zero);
}

void QVSkillOrderAbTestSetAbilityOfferPanel::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    if (!_activated) return;
    _skillOrder.Get(nullptr);
    if (_skillOrder.Value() != kVariantOrder || !_enableOfferOnEvent) return;
    // The offer reads its key at its own start and again when its signal fires, so the new key
    // decides the flag only if this start runs first.
    _enableOfferOnEvent->EnableObjects = EnableObjects;
    _enableOfferOnEvent->AbilityKey = _abilityKey;
}

void QVSkillOrderAbTestSetCardAchievement::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    if (!_activated) return;
    _skillOrder.Get(nullptr);
    if (_skillOrder.Value() != kVariantOrder || !CardAchieved) return;
    CardAchieved->AbilityKey = _abilityKey;
}

}  // namespace qv
