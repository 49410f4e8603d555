/*
 * Lets the player fill three slots with abilities while the level is paused, then saves the result
 * and resumes play. Opening raises the show-deck event, to which the cards answer by adding
 * themselves if they are in the saved deck. Card clicks then change CreateDeckList through
 * AddToDeck and RemoveFromDeck, and both end in CheckCompletion, which decides whether the exit
 * works. The working list reaches the saved deck only on exit. The builder and the selected card
 * are held in static references that the cards share.
 */
#include "game/meta/CreateDeck.h"

#include <algorithm>

#include "framework/character/RodiMovementDataSet.h"
#include "game/common/ButtonWidgets.h"
#include "game/common/QVMainGroups.h"
#include "game/common/SignalLinks.h"
#include "game/meta/AbilityViews.h"
#include "game/meta/DeckAndCards.h"
#include "game/meta/QRBAbilityManager.h"
#include "game/meta/QRBUIManager.h"
#include "game/meta/levelend/OfferButtons.h"
#include "game/services/NativeAds.h"
#include "game/services/PZAdsManager.h"
#include "game/services/ads/AdProviders.h"
#include "game/services/analytics/MCEventIds.h"
#include "game/services/analytics/UIEventButton.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/tweening/TweenShortcuts.h"

namespace qv {

namespace {
constexpr float kInterstitialDelay = 1.5f;
constexpr size_t kSlots = 3;

platform::Ref<CreateDeck>& Builder() {
    static platform::Ref<CreateDeck> builder;
    static platform::StaticReset::Registration reset([] { builder = nullptr; });
    return builder;
}

platform::Ref<CreateDeckAbilityCard>& SelectedCard() {
    static platform::Ref<CreateDeckAbilityCard> card;
    static platform::StaticReset::Registration reset([] { card = nullptr; });
    return card;
}

bool OppoChannel() { return PZAdsManager::IsOppoChannel() || PZAdsManager::IsOpposdChannel(); }

// The valid entries; each malformed or repeated one is logged and left out.
std::map<int, std::string> CompletionMap(const std::vector<std::string>& slots,
                                         const platform::Object* context) {
    std::map<int, std::string> map;
    for (const std::string& key : slots) {
        try {
            auto entry = MCEventIds::AbilityEntry(key);
            // emplace keeps the first entry for a number. The exception for a repeat is caught
            // inside the same loop turn, so the remaining keys are still read.
            if (!map.emplace(entry).second)
                throw platform::DuplicateKeyError("The deck holds the ability number " +
                                                  std::to_string(entry.first) + " twice");
        } catch (const platform::UsageError& error) {
            platform::Log::Error(error.what(), context);
        }
    }
    return map;
}
}  // namespace

void ChangeDeckExitButton::DoScaleUp() {
    if (Animator) Animator->SetBool("DoScale", true);
}

void ChangeDeckExitButton::StopScaleUp() {
    if (Animator) Animator->SetBool("DoScale", false);
}

CreateDeck* CreateDeck::instance() { return Builder().Get(); }

// Replaces any builder registered before, whereas OnGameModeInitialize registers this one only if
// there is none.
void CreateDeck::OnStart() { Builder() = this; }

void CreateDeck::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    if (!Builder()) Builder() = this;
    _abilities.Get(nullptr);
    CreateDeckList.assign(kSlots, kEmptySlot);
}

void CreateDeck::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    DeckManager* deck = DeckManager::instance();
    // AbilityCount is the number of owned abilities counted by DeckManager. With only two, three
    // different abilities could not fill the slots and the exit would stay shut.
    if (!ShowAtLevelStart || !deck || deck->AbilityCount < 3 || _deckCompleted) return;
    EnableCreateDeckOverlay(_enableDelay);
    AbilityButton::RaiseShowDeckView();
}

void CreateDeck::EnableCreateDeckOverlay(float delay) {
    SignalLinks::Raise(_createDeckOpened);
    StartRoutine(Opening(delay));
}

platform::Routine CreateDeck::Opening(float delay) {
    if (OppoChannel())
        BehaviourExt::InvokeAfterRealtime(*this, kInterstitialDelay,
                                          [] { PZAdsManager::showInterstitial("activity_win"); });
    OriginAdsRect::HideCurrentOrigin();
    // This wait uses scaled time, so it has to finish before the time scale is set to 0.
    co_await platform::Seconds(delay);
    if (anim) anim->SetTrigger("Intro");
    AdRequestProvider::TryHideBanner(varnel::AdRequestArgs{});
    platform::Time::SetTimeScale(0.0f);
    // Without its three entries the list would give AddToDeck a limit of 0, and no card could be
    // placed.
    if (CreateDeckList.empty()) CreateDeckList.assign(kSlots, kEmptySlot);
    SetGroup(true);
}

void CreateDeck::SetGroup(bool shown) {
    if (auto* group = GetComponent<platform::CanvasGroup>()) {
        // The overlay is hidden through its group only; the object stays active, so the builder
        // can still run routines and be found by the cards.
        group->alpha = shown ? 1.0f : 0.0f;
        group->blocksRaycasts = shown;
        group->interactable = shown;
    }
}

platform::RectTransform* CreateDeck::Slot(size_t index) const {
    // The order matches the indexes of CreateDeckList: entry 0 belongs to EmptySlot1.
    const platform::Ref<platform::RectTransform>* slots[kSlots] = {&EmptySlot1, &EmptySlot2, &EmptySlot3};
    return index < kSlots ? slots[index]->Get() : nullptr;
}

void CreateDeck::AddToDeck(const std::string& name, platform::SceneObject& cardObject) {
    if (HandInstruction && HandInstruction->ActiveSelf()) HandInstruction->SetActive(false);
    const size_t limit = std::min(kSlots, CreateDeckList.size());
    // kSlots stands for "no slot". It remains when the list is full and is put back below when the
    // ability is already in the deck.
    size_t slot = kSlots;
    for (size_t i = 0; i < limit; ++i) {
        if (CreateDeckList[i] == kEmptySlot) {
            slot = i;
            break;
        }
    }
    // With {"a", "Empty", "Empty"}, adding "b" uses index 1, while adding "a" finds index 1 too
    // but is turned back to 3 here, so nothing is cloned.
    if (std::find(CreateDeckList.begin(), CreateDeckList.end(), name) != CreateDeckList.end()) slot = kSlots;
    if (slot < kSlots) {
        CreateDeckList[slot] = name;
        platform::Transform* parent =
            GetTransform()->ChildCount() > 0 ? GetTransform()->GetChild(0) : GetTransform();
        platform::SceneObject* clone = platform::Instantiate(
            &cardObject, cardObject.GetTransform().Position(), platform::Quaternion::identity, parent);
        clone->GetTransform().SetLocalScale(platform::Vector3::one);
        if (auto* scale = clone->GetComponent<DoScaleButtonClick>()) platform::DestroyImmediate(scale);
        if (auto* report = clone->GetComponent<UIEventButton>()) platform::DestroyImmediate(report);
        // Marks the copy as a deck card, so that a click selects it instead of opening the
        // property view.
        if (auto* card = clone->GetComponent<CreateDeckAbilityCard>()) card->Selected = true;
        // The builder holds the time scale at 0 while open, hence the unscaled update requested
        // for this tween.
        if (platform::RectTransform* target = Slot(slot))
            platform::Tweens::Move(clone->GetTransform(), target->GetSceneObject()->GetTransform().Position(),
                                   _moveDuration)
                .SetEase(_easeType)
                .SetUpdate(true);
    }
    CheckCompletion();
}

void CreateDeck::RemoveFromDeck(const std::string& name, platform::SceneObject* cardObject) {
    // The entry is blanked and not erased, so the other cards keep their indexes and the next card
    // added takes the first gap.
    for (std::string& slot : CreateDeckList)
        if (slot == name) slot = kEmptySlot;
    if (cardObject) platform::Destroy(cardObject);
    CheckCompletion();
}

bool CreateDeck::IsSelected(const std::string& itemKey) {
    // Looks in the saved deck, not in the slots being edited, because the cards use this to
    // restore the last saved choice.
    const std::vector<std::string> deck = _abilities.Value();
    return std::find(deck.begin(), deck.end(), itemKey) != deck.end();
}

void CreateDeck::CheckCompletion() {
    const bool empty =
        std::find(CreateDeckList.begin(), CreateDeckList.end(), kEmptySlot) != CreateDeckList.end();
    if (ExitButtonDisabled) ExitButtonDisabled->SetActive(empty);
    if (ExitButtonEnabled) ExitButtonEnabled->SetActive(!empty);
    if (ExitButton) {
        if (empty) {
            ExitButton->StopScaleUp();
        } else {
            ExitButton->DoScaleUp();
        }
    }
    // CreateDeckExitButton relies on this flag, and OnGameModeStart uses it to avoid opening the
    // builder over a finished deck.
    _deckCompleted = !empty;
}

void CreateDeck::SaveDeckToBlackboard() {
    _abilities.SetValue(CreateDeckList);
    // The displayed cards are built from _abilities, so they are rebuilt after the new value is
    // written.
    if (DeckManager* deck = DeckManager::instance()) deck->UpdateDeck(false);
}

void CreateDeck::CreateDeckExitButton() {
    if (!_deckCompleted) return;
    // Those channels get their interstitial from Opening instead, so each visit to the builder
    // requests it at one end only.
    if (!OppoChannel()) PZAdsManager::showInterstitial("activity_win");
    OriginAdsRect::ShowCurrentOrigin();
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    if (auto* movement = player ? player->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr)
        movement->SetCanMove(true);
    platform::Time::SetTimeScale(1.0f);
    // Saved before the event is raised, so listeners that read the saved deck see the new one.
    SaveDeckToBlackboard();
    // A malformed key leaves the map without it; the builder still closes so the level goes on.
    const CreateDeckEventArg arg{CompletionMap(CreateDeckList, this)};
    _onCreateDeckCompleted.Raise(arg);
    SetGroup(false);
    CreateDeckInGame = false;
    // Rebuilds the cards a second time; here RVSuccess decides whether the power-up buttons are
    // requested as well.
    if (DeckManager* deck = DeckManager::instance()) deck->UpdateDeck(RVSuccess);
    SignalLinks::Raise(_createDeckClosed);
}

CreateDeckAbilityCard* CreateDeckAbilityCard::currentSelectedCard() { return SelectedCard().Get(); }

void CreateDeckAbilityCard::Start() {
    AbilityButton::ShowDeckView().Add<&CreateDeckAbilityCard::CheckSavedDeck>(*this);
    if (_button) _button->onClick().Add<&CreateDeckAbilityCard::OnClick>(*this);
}

void CreateDeckAbilityCard::OnDestroy() {
    // The event is shared by the cards and outlives this one, so the handler added in Start has to
    // be taken off.
    AbilityButton::ShowDeckView().Remove<&CreateDeckAbilityCard::CheckSavedDeck>(*this);
}

void CreateDeckAbilityCard::RemapRefs(const platform::RefMap& map) {
    // AddToDeck clones whole cards, and these references must lead to the clone's own parts, or a
    // click would recolour the source card.
    map.RemapInPlace(_button);
    map.RemapInPlace(_audioSource);
    map.RemapInPlace(BackWhite);
}

void CreateDeckAbilityCard::CheckSavedDeck() {
    CreateDeck* builder = CreateDeck::instance();
    if (!AbilityKey || !builder || !builder->IsSelected(AbilityKey->Key())) return;
    builder->AddToDeck(AbilityKey->Key(), *GetSceneObject());
}

void CreateDeckAbilityCard::OnClick() {
    if (Selected) {
        // The old card turns white first, so clicking the selected card again still leaves it in
        // selectedColor.
        if (CreateDeckAbilityCard* previous = SelectedCard().Get())
            if (previous->BackWhite) previous->BackWhite->color = platform::Color::white;
        SelectedCard() = this;
        if (BackWhite) BackWhite->color = selectedColor;
        return;
    }
    QRBUIManager* hub = QRBUIManager::instance();
    QRBAbilityManager* abilities = QRBAbilityManager::instance();
    if (!hub || !abilities) return;
    // The view keeps both callbacks, and the card may be destroyed before one is used. The first
    // passed switches, the second selects.
    platform::Ref<CreateDeckAbilityCard> self = this;
    hub->ShowAbilityPropertyView(
        [self] {
            if (self) self->SwitchAction();
        },
        [self] {
            if (self) self->SelectAction();
        },
        abilities->GetAbilityIndex(AbilityKey.Get()));
}

void CreateDeckAbilityCard::SelectAction() {
    CreateDeck* builder = CreateDeck::instance();
    if (!builder || !AbilityKey) return;
    builder->AddToDeck(AbilityKey->Key(), *GetSceneObject());
    if (CardDrawSound && _audioSource) _audioSource->PlayOneShot(CardDrawSound.Get());
}

void CreateDeckAbilityCard::SwitchAction() {
    CreateDeck* builder = CreateDeck::instance();
    if (CreateDeckAbilityCard* selected = SelectedCard().Get(); selected && builder && selected->AbilityKey) {
        // Frees the slot before SelectAction looks for one. With {"a", "b", "c"} and "b" selected,
        // switching to "d" gives {"a", "Empty", "c"} and then {"a", "d", "c"}. With no card
        // selected this just selects.
        builder->RemoveFromDeck(selected->AbilityKey->Key(), selected->GetSceneObject());
        SelectedCard() = nullptr;
    }
    SelectAction();
}

}  // namespace qv
