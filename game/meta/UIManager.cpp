/*
 * Drives the level's on-screen widgets from game-mode callbacks, from signals registered at
 * initialisation and from direct calls. Opening the power-up panel swaps it with the joystick
 * panel and starts a short routine that switches on the choice cards and hands them the lowest
 * price among them; closing swaps the panels back. The coin text follows the inventory's change
 * event. Widgets and signals are tested before use, so a scene may leave some unset. What
 * initialisation registers, destruction removes, and the two lists must stay in step.
 */
#include "game/meta/UIManager.h"

#include <cmath>
#include <vector>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/DeckAndCards.h"
#include "game/services/PZAdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/Time.h"
#include "platform/objects/Transform.h"

namespace qv {

namespace {
// Opening and closing the panel must name the same placement, or the hide call would miss the ad
// that was shown.
constexpr const char* kPanelAdPlacement = "load_msg";
}

// Built on first use and not tied to one manager; a static reset clears the listeners so that none
// carry over.
platform::Event<>& UIManager::OnGameModeStartEvent() {
    static platform::Event<> event;
    static platform::StaticReset::Registration reset([] { event.Clear(); });
    return event;
}

void UIManager::ToggleJoystickPanel(bool value) { SetActive(_joystickPanel, value); }

void UIManager::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    if (_openPowerUpPanelRequest) _openPowerUpPanelRequest->Register<&UIManager::OpenPowerUpPanel>(*this);
    if (_closePowerUpPanelRequest) _closePowerUpPanelRequest->Register<&UIManager::ClosePowerUpPanel>(*this);
    if (_activatePowerUpButtons)
        _activatePowerUpButtons->Register<&UIManager::OnActivatePowerUpButtons>(*this);
    if (_openMainCanvas) _openMainCanvas->Register<&UIManager::OpenMainCanvas>(*this);
    varnel::DefaultPlayerInventory::onItemChanged().Add<&UIManager::OnItemChanged>(*this);
    if (FadeOutEvent) FadeOutEvent->Register<&UIManager::DoFadeOut>(*this);
    if (FadeInEvent) FadeInEvent->Register<&UIManager::DoFadeIn>(*this);
    // The inventory event reports changes only, so without this first write the text would keep
    // its authored content until the coins next change.
    WriteCoins();
}

void UIManager::OnGameModeStart(bool wasRunning) {
    PZPushItem::CloseCurrent();
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    ToggleJoystickPanel(true);
    // Raised last, so listeners find the base class started and the joystick panel on.
    OnGameModeStartEvent().Raise();
}

void UIManager::OnGameModeStopped(bool wasStopped) {
    VizizozGameModeBehaviour::OnGameModeStopped(wasStopped);
    ToggleJoystickPanel(false);
    SetActive(PowerUpPanel, false);
}

void UIManager::OnGameModeContinue() {
    VizizozGameModeBehaviour::OnGameModeContinue();
    ToggleJoystickPanel(true);
}

void UIManager::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    SetActive(PowerUpPanel, false);
}

void UIManager::Update() {
    // Closes a tenth of the gap to the latest frame time, so a single slow frame barely moves the
    // counter. From 0 with steady frames of 0.02 it goes 0.002, 0.0038 and on towards 0.02: the
    // display starts near 500 and settles near 50.
    deltaTime += (platform::Time::DeltaTime() - deltaTime) * 0.1f;
    if (fpsText && deltaTime > 0.0f)
        fpsText->SetText(std::to_string(static_cast<int>(std::ceil(1.0f / deltaTime))));
}

void UIManager::WriteCoins() {
    if (_coinText)
        _coinText->SetText(std::to_string(varnel::DefaultPlayerInventory::GetItemCount(_coinKey.Get())));
}

void UIManager::OnItemChanged(const std::string& key, int count) {
    (void)count;
    // The event covers other items too, so their keys are filtered out; the total is read afresh
    // from the inventory, not taken from the count passed in.
    if (_coinKey && key == _coinKey->Key()) WriteCoins();
}

void UIManager::OpenPowerUpPanel() {
    DeckManager* deck = DeckManager::instance();
    // The comparison is strict: 3 abilities leave the button as it is, 4 turn it on.
    if (deck && deck->AbilityCount > 3 && !DontShowChangeSkillDeckButton && ChangeSkillsButton)
        ChangeSkillsButton->SetActive(true);
    SetActive(PowerUpPanel, true);
    OnActivatePowerUpButtons();
    SetActive(_joystickPanel, false);
    if (PZAdsManager* ads = PZAdsManager::instance()) ads->showOriginAds(kPanelAdPlacement);
    SetActive(GetCoinRVButton, true);
}

void UIManager::ClosePowerUpPanel() {
    SetActive(PowerUpPanel, false);
    SetActive(ChangeSkillsButton, false);
    SetActive(_joystickPanel, true);
    PZAdsManager::hideOriginAds(kPanelAdPlacement);
    SetActive(GetCoinRVButton, false);
}

void UIManager::OnActivatePowerUpButtons() {
    if (PowerUpPanel) StartRoutine(ActivatePowerUpButtonCo());
}

// Real time: the choice is made while the time scale is 0.
platform::Routine UIManager::ActivatePowerUpButtonCo() {
    // A wait in scaled time would not end while the game is paused.
    co_await platform::RealSeconds(0.05f);
    platform::Log::Message("ActivatePowerUpButtonCo");
    // The panel may have been destroyed during the wait, so the test made before the routine
    // started is repeated.
    if (!PowerUpPanel) co_return;
    platform::Transform& panel = PowerUpPanel->GetTransform();
    int n = panel.ChildCount();
    // With 2 children both are switched on, with 3 all three. From 4 up only the first two are,
    // and n drops to 2 so that the loop below ignores the rest. With 0 or 1 nothing is switched
    // on, but a single child is still priced.
    if (n >= 2) {
        panel.GetChild(0)->GetSceneObject()->SetActive(true);
        panel.GetChild(1)->GetSceneObject()->SetActive(true);
        if (n == 3) {
            panel.GetChild(2)->GetSceneObject()->SetActive(true);
        } else {
            n = 2;
        }
    }
    // Two passes are needed because the minimum is known only after the last card. Prices of 50,
    // 30 and 40 give 30, and each of the three cards then receives 30 with its own item key. Cards
    // without a coin item take no part in either pass.
    std::vector<SkillCard*> priced;
    int minimum = 999;
    for (int i = 0; i < n; ++i) {
        auto* card = panel.GetChild(i)->GetSceneObject()->GetComponent<SkillCard>();
        if (!card || !card->coinItem) continue;
        priced.push_back(card);
        minimum = std::min(minimum, card->coinItem->needCoin);
    }
    for (SkillCard* card : priced) {
        if (card->coinItem) card->coinItem->SetCoinOrDiscount(minimum, card->itemKeyProvider.Get());
    }
}

void UIManager::OpenMainCanvas() { SetActive(MainCanvas, true); }

void UIManager::UpdateEnemyCountText(int newCount) {
    if (enemyCountText) enemyCountText->SetText(std::to_string(newCount));
    // Both ways: a count that rises again shows the number again.
    const bool done = newCount < 1;
    if (enemyCountText) enemyCountText->SetEnabled(!done);
    if (completedIcon) completedIcon->SetEnabled(done);
}

void UIManager::DoFadeOut() {
    if (fadeAnimator) fadeAnimator->SetTrigger("FadeOut");
}

void UIManager::DoFadeIn() {
    if (fadeAnimator) fadeAnimator->SetTrigger("FadeIn");
    platform::Log::Message("fadeIn");
}

void UIManager::TryAgain() {
    // Set before the lookup, so time runs again even when there is no active scene to reload.
    platform::Time::SetTimeScale(1.0f);
    platform::SceneManager& scenes = platform::SceneManager::Current();
    if (platform::Scene* active = scenes.GetActiveScene()) scenes.LoadSceneAsync(active->Name());
}

// Mirrors the registrations of OnGameModeInitialize; a signal added there needs its line here.
// Both destroy callbacks call this, so it can run twice for one object and each removal has to
// cope with a listener that is already gone.
void UIManager::Unsubscribe() {
    if (FadeOutEvent) FadeOutEvent->Unregister<&UIManager::DoFadeOut>(*this);
    if (FadeInEvent) FadeInEvent->Unregister<&UIManager::DoFadeIn>(*this);
    varnel::DefaultPlayerInventory::onItemChanged().Remove<&UIManager::OnItemChanged>(*this);
    if (_openPowerUpPanelRequest) _openPowerUpPanelRequest->Unregister<&UIManager::OpenPowerUpPanel>(*this);
    if (_closePowerUpPanelRequest)
        _closePowerUpPanelRequest->Unregister<&UIManager::ClosePowerUpPanel>(*this);
    if (_activatePowerUpButtons)
        _activatePowerUpButtons->Unregister<&UIManager::OnActivatePowerUpButtons>(*this);
    if (_openMainCanvas) _openMainCanvas->Unregister<&UIManager::OpenMainCanvas>(*this);
}

void UIManager::OnValidDestroy() {
    VizizozGameModeBehaviour::OnValidDestroy();
    Unsubscribe();
}

// Every destruction undoes the registrations, also at application quit.
void UIManager::OnDestroy() {
    VizizozGameModeBehaviour::OnDestroy();
    Unsubscribe();
}

}  // namespace qv
