#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/FloatCVK.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/tweening/Ease.h"
#include "platform/ui/UIComponents.h"

namespace qv {

// The deck left the builder complete: ability number -> name + "_" + number, in ascending order.
struct CreateDeckEventArg {
    std::map<int, std::string> SortedChangedDeckAbilityIDs;
};

struct ChangeDeckExitButtonAuthored {
    // Carries the bool parameter "DoScale".
    platform::Ref<platform::Animator> Animator;
};

// The builder's exit button, which pulses while the deck is complete.
class ChangeDeckExitButton : public platform::Cloneable<ChangeDeckExitButton>,
                             public ChangeDeckExitButtonAuthored {
  public:
    ChangeDeckExitButton() = default;
    ChangeDeckExitButton(const ChangeDeckExitButton& o) : Cloneable(o), ChangeDeckExitButtonAuthored(o) {}

    void DoScaleUp();
    void StopScaleUp();
};

struct CreateDeckAuthored {
    // The three slots, each "Empty" or an item key text.
    std::vector<std::string> CreateDeckList;
    platform::Ref<platform::RectTransform> EmptySlot1, EmptySlot2, EmptySlot3;
    platform::Ref<platform::SceneObject> ExitButtonDisabled, ExitButtonEnabled;
    platform::Ref<ChangeDeckExitButton> ExitButton;
    platform::Ease _easeType = platform::Ease::Unset;
    float _moveDuration = 0.0f;
    // The saved deck.
    varnel::VarField<varnel::ListstringCVK, std::vector<std::string>> _abilities;
    platform::Ref<varnel::EventSignalContainer> _createDeckOpened;
    platform::Ref<varnel::EventSignalContainer> _createDeckClosed;
    // The pointing hand, hidden at the first card added.
    platform::Ref<platform::SceneObject> HandInstruction;
    bool ShowAtLevelStart = false;
    float _enableDelay = 0.0f;
    // Plays "Intro" when the overlay is shown.
    platform::Ref<platform::Animator> anim;
    bool CreateDeckInGame = false;
};

// The deck builder: an overlay of three slots in which the player chooses the abilities of the
// deck; the level stands still while it is open.
class CreateDeck : public platform::Cloneable<CreateDeck, varnel::VizizozGameModeBehaviour>,
                   public CreateDeckAuthored {
  public:
    static constexpr const char* kEmptySlot = "Empty";

    CreateDeck() = default;
    CreateDeck(const CreateDeck& o) : Cloneable(o), CreateDeckAuthored(o) {}

    // The builder of the scene; absent once it is destroyed.
    static CreateDeck* instance();

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeStart(bool wasRunning) override;
    // Opens the builder after `delay` seconds of scaled time.
    void EnableCreateDeckOverlay(float delay);
    // Leaves the builder, only with a complete deck.
    void CreateDeckExitButton();

    // Puts a copy of the card into the first empty slot, unless the ability already sits in one.
    void AddToDeck(const std::string& name, platform::SceneObject& cardObject);
    void RemoveFromDeck(const std::string& name, platform::SceneObject* cardObject);
    bool IsSelected(const std::string& itemKey);
    void SaveDeckToBlackboard();
    bool DeckCompleted() const { return _deckCompleted; }

    platform::Event<const CreateDeckEventArg&>& onCreateDeckCompleted() { return _onCreateDeckCompleted; }

    // The builder was opened through the change-skills rewarded button.
    bool RVSuccess = false;

  protected:
    void OnStart() override;

  private:
    platform::Routine Opening(float delay);
    void CheckCompletion();
    platform::RectTransform* Slot(size_t index) const;
    void SetGroup(bool shown);

    bool _deckCompleted = false;
    platform::Event<const CreateDeckEventArg&> _onCreateDeckCompleted;
};

struct CreateDeckAbilityCardAuthored {
    platform::Ref<platform::Button> _button;
    platform::Ref<varnel::ItemKeyProvider> AbilityKey;
    platform::Ref<platform::AudioClip> CardDrawSound;
    // The source of the card's click sound.
    platform::Ref<platform::AudioSource> _audioSource;
    platform::Color selectedColor = platform::Color::white;
    // Its colour marks the selection.
    platform::Ref<platform::Image> BackWhite;
};

// An ability card of the deck builder: a card in a slot is selected by a click, any other opens the
// ability's property view to select it into the deck or switch it for the selected one.
class CreateDeckAbilityCard : public platform::Cloneable<CreateDeckAbilityCard>,
                              public CreateDeckAbilityCardAuthored {
  public:
    CreateDeckAbilityCard() = default;
    CreateDeckAbilityCard(const CreateDeckAbilityCard& o) : Cloneable(o), CreateDeckAbilityCardAuthored(o) {}

    // The deck card selected last, if any.
    static CreateDeckAbilityCard* currentSelectedCard();

    void Start() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RefMap& map) override;
    void OnClick();
    // Adds the card to the builder when its ability is in the saved deck.
    void CheckSavedDeck();
    void SelectAction();
    void SwitchAction();

    // This card sits in a slot.
    bool Selected = false;
};

}  // namespace qv
