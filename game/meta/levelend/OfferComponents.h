#pragma once

#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace qv {

class CardAchieved;

struct EnableOfferOnEventAuthored {
    platform::Ref<varnel::EventSignalContainer> _showOfferEvent;
    platform::Ref<varnel::ItemKeyProvider> AbilityKey;
    // Resolved only.
    varnel::VarField<varnel::GameObjectCVK, platform::Ref<platform::SceneObject>> LevelFinishNextButton;
    varnel::VarField<varnel::boolCVK, bool> _hasAbilityOffer;
    // Shown, in order, when the offer appears.
    std::vector<platform::Ref<platform::SceneObject>> EnableObjects;
};

// The ability offer of a level: flags the offer at the start when the player's inventory lacks the
// ability's key, and shows the offer's objects at the show-offer event while the player owns none
// of it.
class EnableOfferOnEvent : public platform::Cloneable<EnableOfferOnEvent, varnel::VizizozGameModeBehaviour>,
                           public EnableOfferOnEventAuthored {
  public:
    EnableOfferOnEvent() = default;
    EnableOfferOnEvent(const EnableOfferOnEvent& o) : Cloneable(o), EnableOfferOnEventAuthored(o) {}

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeFinalize(bool wasFinalized) override;
    void OnGameWin();
};

struct OnWinEnableOfferAuthored {
    platform::Ref<varnel::EventSignalContainer> _winEvent;
    platform::Ref<varnel::EventSignalContainer> _raisedShowOffer;
};

// Turns the win into the show-offer event, and shrinks its object away whenever the win view shows.
class OnWinEnableOffer : public platform::Cloneable<OnWinEnableOffer, varnel::VizizozGameModeBehaviour>,
                         public OnWinEnableOfferAuthored {
  public:
    OnWinEnableOffer() = default;
    OnWinEnableOffer(const OnWinEnableOffer& o) : Cloneable(o), OnWinEnableOfferAuthored(o) {}

    void OnDestroy() override;
    void OnWin();
    void OnWinViewShown();

  protected:
    void OnStart() override;
};

struct QVSkillOrderAbTestSetAbilityOfferPanelAuthored {
    varnel::VarField<varnel::intCVK, int> _skillOrder;
    platform::Ref<EnableOfferOnEvent> _enableOfferOnEvent;
    platform::Ref<varnel::ItemKeyProvider> _abilityKey;
    std::vector<platform::Ref<platform::SceneObject>> EnableObjects;
    bool _activated = false;
};

// In the skill order 1, gives the level's ability offer other objects and another ability.
class QVSkillOrderAbTestSetAbilityOfferPanel
    : public platform::Cloneable<QVSkillOrderAbTestSetAbilityOfferPanel, varnel::VizizozGameModeBehaviour>,
      public QVSkillOrderAbTestSetAbilityOfferPanelAuthored {
  public:
    QVSkillOrderAbTestSetAbilityOfferPanel() = default;
    QVSkillOrderAbTestSetAbilityOfferPanel(const QVSkillOrderAbTestSetAbilityOfferPanel& o)
        : Cloneable(o), QVSkillOrderAbTestSetAbilityOfferPanelAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
};

struct QVSkillOrderAbTestSetCardAchievementAuthored {
    varnel::VarField<varnel::intCVK, int> _skillOrder;
    platform::Ref<qv::CardAchieved> CardAchieved;
    platform::Ref<varnel::ItemKeyProvider> _abilityKey;
    bool _activated = false;
};

// In the skill order 1, gives the level's achievement another ability.
class QVSkillOrderAbTestSetCardAchievement
    : public platform::Cloneable<QVSkillOrderAbTestSetCardAchievement, varnel::VizizozGameModeBehaviour>,
      public QVSkillOrderAbTestSetCardAchievementAuthored {
  public:
    QVSkillOrderAbTestSetCardAchievement() = default;
    QVSkillOrderAbTestSetCardAchievement(const QVSkillOrderAbTestSetCardAchievement& o)
        : Cloneable(o), QVSkillOrderAbTestSetCardAchievementAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
};

}  // namespace qv
