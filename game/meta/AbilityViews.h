#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/FloatCVK.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct AbilityPropertyViewAuthored {
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> nameText, levelText, costText, rangeText, damageText, speedText,
        upgradeCostText;
    platform::Ref<platform::Button> coinUpgradeBtn, rvUpgradeBtn, switchBtn, selectBtn, closeBtn;
    // Shown over the coin button while the coins are short.
    platform::Ref<platform::SceneObject> coinUpgradeBtnDisable;
};

// The panel of one ability: its figures, its upgrades for coins or a rewarded video, and the deck
// builder's select and switch buttons.
class AbilityPropertyView : public platform::Cloneable<AbilityPropertyView>,
                            public AbilityPropertyViewAuthored {
  public:
    AbilityPropertyView() = default;
    AbilityPropertyView(const AbilityPropertyView& o) : Cloneable(o), AbilityPropertyViewAuthored(o) {}

    void Awake() override;
    void Show(std::function<void()> switchAction, std::function<void()> selectAction, int abilityIndex);
    void Hide();
    void Refresh();

    void OnCoinUpgrade();
    void OnRvUpgrade();
    void OnSwitch();
    void OnSelect();

    int abilityIndex = 0;

  private:
    std::function<void()> switchAction;
    std::function<void()> selectAction;
};

struct UnlockAbilityRVAuthored {
    platform::Ref<platform::Button> _getItButtonRV;
    platform::Ref<varnel::ItemKeyProvider> AbilityKey;
    std::vector<platform::Ref<platform::SceneObject>> DisableWhenUnlockedAnim;
    varnel::VarField<varnel::boolCVK, bool> _hasCaveShopOffer;
    // The deck's ability keys.
    varnel::VarField<varnel::ListstringCVK, std::vector<std::string>> _abilities;
    platform::Ref<varnel::EventSignalContainer> _abilityOfferPanelClosed;
    bool _showRV = false;
    float _delayToCardAnimation = 0.0f;
    float _delayToNextLevel = 0.0f;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Animator> _disableAnimator;
    platform::Ref<platform::CanvasGroup> _buttonCanvasGrp;
    platform::Ref<platform::SceneObject> _unlockedFX;
};

// The level-end card that unlocks an ability for a rewarded video into the deck's first slot,
// plays its unlock and moves on once the win view is closed.
class UnlockAbilityRV : public platform::Cloneable<UnlockAbilityRV>, public UnlockAbilityRVAuthored {
  public:
    UnlockAbilityRV() = default;
    UnlockAbilityRV(const UnlockAbilityRV& o) : Cloneable(o), UnlockAbilityRVAuthored(o) {}

    void Start() override;
    void OnDestroy() override;
    void OnClick();

  private:
    void OnUnlocked();
    platform::Routine CardRoutine();
};

// The decline button of the unlock panel: an interstitial, then the win view.
class QRBUnlockAbilityPanelNoThanks : public platform::Cloneable<QRBUnlockAbilityPanelNoThanks> {
  public:
    void Start() override;
    void OnClick();

    platform::Ref<platform::Button> btn;
};

}  // namespace qv
