#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/ui/ItemKeyEventSignals.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct AbilityNoThanksButtonAuthored {
    varnel::VarField<varnel::boolCVK, bool> _hasCaveShopOffer;
    platform::Ref<varnel::EventSignalContainer> _event;
    platform::Ref<varnel::EventSignalContainer> _abilityOfferPanelClosed;
};

// Declines the ability offer: brings the win view back and, once the player has closed it, hands
// on to the cave shop or moves on to the next level.
class AbilityNoThanksButton : public platform::Cloneable<AbilityNoThanksButton>,
                              public AbilityNoThanksButtonAuthored {
  public:
    AbilityNoThanksButton() = default;
    AbilityNoThanksButton(const AbilityNoThanksButton& o) : Cloneable(o), AbilityNoThanksButtonAuthored(o) {}

    void Awake() override;
    void OnDestroy() override;
    void OnClick();

  private:
    platform::Routine Decline();

    platform::Ref<platform::Button> _button;
};

struct AbilityButtonAuthored {
    platform::Ref<platform::Button> btn;
};

// Opens the deck builder; shown from real level 8 once the deck manager knows 3 abilities.
class AbilityButton : public platform::Cloneable<AbilityButton, varnel::VizizozGameModeBehaviour>,
                      public AbilityButtonAuthored {
  public:
    AbilityButton() = default;
    AbilityButton(const AbilityButton& o) : Cloneable(o), AbilityButtonAuthored(o) {}

    // Raised when the deck view opens.
    static platform::Event<>& ShowDeckView();
    static void RaiseShowDeckView();

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnClick();

  protected:
    void OnStart() override;

  private:
    platform::Routine ShowWhenDeckKnown();
};

struct ChangeSkillsRVButtonAuthored {
    platform::Ref<platform::Button> _button;
};

// Opens the deck builder after the rewarded change of skills.
class ChangeSkillsRVButton : public platform::Cloneable<ChangeSkillsRVButton>,
                             public ChangeSkillsRVButtonAuthored {
  public:
    ChangeSkillsRVButton() = default;
    ChangeSkillsRVButton(const ChangeSkillsRVButton& o) : Cloneable(o), ChangeSkillsRVButtonAuthored(o) {}

    void Awake() override;
    void OnDestroy() override;
    void OnClick();
};

struct SelectAbilityButtonAuthored {
    platform::Ref<varnel::ItemKeyEventSignalContainer> _event;
    platform::Ref<varnel::ItemKeyProvider> _selectedPower;
    platform::Ref<platform::Button> _button;
};

// A button of the in-level ability choice: raises its power's key.
class SelectAbilityButton : public platform::Cloneable<SelectAbilityButton, varnel::VizizozGameModeBehaviour>,
                            public SelectAbilityButtonAuthored {
  public:
    SelectAbilityButton() = default;
    SelectAbilityButton(const SelectAbilityButton& o) : Cloneable(o), SelectAbilityButtonAuthored(o) {}

    void OnDestroy() override;
    void OnClick();

  protected:
    void OnStart() override;
};

struct SelectAbilityButtonPermitAuthored {
    platform::Ref<platform::Button> _button;
};

// Closes the ability choice: hides the choice panel two levels above the button and lets the game
// run again.
class SelectAbilityButtonPermit : public platform::Cloneable<SelectAbilityButtonPermit>,
                                  public SelectAbilityButtonPermitAuthored {
  public:
    static constexpr const char* kNoChoicePanel =
        "SelectAbilityButtonPermit: the button has no choice panel two levels above it";

    SelectAbilityButtonPermit() = default;
    SelectAbilityButtonPermit(const SelectAbilityButtonPermit& o)
        : Cloneable(o), SelectAbilityButtonPermitAuthored(o) {}

    void Awake() override;
    void OnDestroy() override;
    void OnClick();
};

}  // namespace qv
