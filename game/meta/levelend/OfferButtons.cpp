/*
 * Handles the buttons around the ability offer and the deck builder. Each class hooks its click
 * handler to a button when it wakes or starts, and most of them unhook it on destruction.
 * Declining an offer runs as a routine that waits for the win view to close before it signals what
 * comes next. The two deck buttons open the same builder and raise the same static event,
 * differing in the RVSuccess flag they leave on it. Within the ability choice, one button reports
 * the chosen power and another closes the panel and resumes time.
 */
#include "game/meta/levelend/OfferButtons.h"

#include "game/common/SignalLinks.h"
#include "game/meta/CreateDeck.h"
#include "game/meta/DeckAndCards.h"
#include "game/meta/QRBUIManager.h"
#include "game/meta/WinView.h"
#include "game/services/NativeAds.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {
// The deck button shows from this real level on, with at least this many abilities.
constexpr int kDeckButtonLevel = 8;
constexpr int kDeckButtonAbilities = 3;

// Both helpers accept a missing button. Removal is given a newly built delegate, so it must bind
// the same method and object as the one that was added.
void AddClick(platform::Button* button, const platform::Delegate<void()>& click) {
    if (button) button->onClick().Add(click);
}
void RemoveClick(platform::Button* button, const platform::Delegate<void()>& click) {
    if (button) button->onClick().Remove(click);
}
}  // namespace

void AbilityNoThanksButton::Awake() {
    _hasCaveShopOffer.Get(nullptr);
    _button = GetComponent<platform::Button>();
    AddClick(_button.Get(), platform::Delegate<void()>::Bind<&AbilityNoThanksButton::OnClick>(*this));
}

void AbilityNoThanksButton::OnDestroy() {
    RemoveClick(_button.Get(), platform::Delegate<void()>::Bind<&AbilityNoThanksButton::OnClick>(*this));
}

void AbilityNoThanksButton::OnClick() { StartRoutine(Decline()); }

platform::Routine AbilityNoThanksButton::Decline() {
    platform::Ref<QRBUIManager> hub = QRBUIManager::instance();
    hub->ScaleShowWinView();
    // Scaling the win view away does not end this wait; only WinView::Hide clears the flag, after
    // a cancel or a paid video.
    co_await platform::Until([] { return !WinView::IsShowing(); });
    // Read after the wait and kept in a local, so both tests below agree even if a listener
    // changes the variable in between.
    const bool caveShop = _hasCaveShopOffer.Value();
    // With a cave shop offer only the panel-closed signal goes out and the level stays. Without
    // one the order is _event, panel-closed, then LevelAdvance, so listeners run before the level
    // moves on.
    if (!caveShop) SignalLinks::Raise(_event);
    SignalLinks::Raise(_abilityOfferPanelClosed);
    if (!caveShop) hub->LevelAdvance();
}

platform::Event<>& AbilityButton::ShowDeckView() {
    static platform::Event<> event;
    static platform::StaticReset::Registration reset([] { event = {}; });
    return event;
}

void AbilityButton::RaiseShowDeckView() {
    if (ShowDeckView().HasSubscribers()) ShowDeckView().Raise();
}

void AbilityButton::OnStart() {
    // Replaces any authored reference with the button on this same object.
    btn = GetComponent<platform::Button>();
    AddClick(btn.Get(), platform::Delegate<void()>::Bind<&AbilityButton::OnClick>(*this));
}

void AbilityButton::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    StartRoutine(ShowWhenDeckKnown());
}

platform::Routine AbilityButton::ShowWhenDeckKnown() {
    // The deck manager may not exist yet at initialisation, and its ability count is needed below.
    co_await platform::Until([] { return DeckManager::instance() != nullptr; });
    QRBUIManager* hub = QRBUIManager::instance();
    // Level 8 with 3 abilities shows the button; level 7, 2 abilities or a missing hub hides it.
    // The test runs once per initialisation, so an ability gained later does not bring the button
    // up by itself.
    const bool shown = DeckManager::instance()->AbilityCount >= kDeckButtonAbilities && hub &&
                       hub->GetRealLevel() >= kDeckButtonLevel;
    GetSceneObject()->SetActive(shown);
}

void AbilityButton::OnClick() {
    platform::Ref<CreateDeck> builder = CreateDeck::instance();
    builder->EnableCreateDeckOverlay(0.0f);
    // Set before the event is raised, so that listeners reading the flag see this opening as one
    // without a reward.
    builder->RVSuccess = false;
    PZPushItem::HideCurrentPZPushItem();
    RaiseShowDeckView();
}

void ChangeSkillsRVButton::Awake() {
    AddClick(_button.Get(), platform::Delegate<void()>::Bind<&ChangeSkillsRVButton::OnClick>(*this));
}

void ChangeSkillsRVButton::OnDestroy() {
    RemoveClick(_button.Get(), platform::Delegate<void()>::Bind<&ChangeSkillsRVButton::OnClick>(*this));
}

void ChangeSkillsRVButton::OnClick() {
    platform::Ref<CreateDeck> builder = CreateDeck::instance();
    builder->EnableCreateDeckOverlay(0.0f);
    GetSceneObject()->SetActive(false);
    // Marks the opening as rewarded, the opposite of AbilityButton, and again ahead of the event.
    builder->RVSuccess = true;
    AbilityButton::RaiseShowDeckView();
}

void SelectAbilityButton::OnStart() {
    AddClick(_button.Get(), platform::Delegate<void()>::Bind<&SelectAbilityButton::OnClick>(*this));
}

void SelectAbilityButton::OnDestroy() {
    VizizozGameModeBehaviour::OnDestroy();
    RemoveClick(_button.Get(), platform::Delegate<void()>::Bind<&SelectAbilityButton::OnClick>(*this));
}

void SelectAbilityButton::OnClick() {
    // Only reports the power; hiding the panel and resuming time are left to
    // SelectAbilityButtonPermit.
    if (_event) _event->Raise(_selectedPower.Get());
}

void SelectAbilityButtonPermit::Awake() {
    AddClick(_button.Get(), platform::Delegate<void()>::Bind<&SelectAbilityButtonPermit::OnClick>(*this));
}

void SelectAbilityButtonPermit::OnDestroy() {
    RemoveClick(_button.Get(), platform::Delegate<void()>::Bind<&SelectAbilityButtonPermit::OnClick>(*this));
}

void SelectAbilityButtonPermit::OnClick() {
    // The expected nesting is panel, then an item, then this button. If either level is missing,
    // the error is logged and the time scale is left alone, so a paused game stays paused.
    platform::Transform* parent = GetSceneObject()->GetTransform().Parent();
    platform::Transform* panel = parent ? parent->Parent() : nullptr;
    if (!panel) {
        platform::Log::Error(kNoChoicePanel, this);
        return;
    }
    panel->GetSceneObject()->SetActive(false);
    platform::Time::SetTimeScale(1.0f);
}

}  // namespace qv
