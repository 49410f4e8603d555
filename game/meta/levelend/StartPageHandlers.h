#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/events/PanelSignalContainers.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "framework/variables/UIPanelKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct ReviveRVHandleAuthored {
    platform::Ref<platform::Button> _reviveButton;
    platform::Ref<varnel::EventSignalContainer> _reviveRequest;
    platform::Ref<varnel::PanelRequestSignalContainer> _panelCloseRequest;
    platform::Ref<varnel::UIPanelKey> _closedPanelKey;
};

// The revive button of a lost level, paid with a rewarded video; it answers only while its state
// is entered.
class ReviveRVHandle : public platform::Cloneable<ReviveRVHandle, varnel::MonoStateComponent>,
                       public ReviveRVHandleAuthored {
  public:
    ReviveRVHandle() = default;
    ReviveRVHandle(const ReviveRVHandle& o) : Cloneable(o), ReviveRVHandleAuthored(o) {}

    void OnClick();

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
};

struct SkipLvlRVHandleAuthored {
    platform::Ref<platform::Button> _skipButton;
    platform::Ref<varnel::EventSignalContainer> _incrementLevel, _abilityOffer;
    platform::Ref<varnel::PanelRequestSignalContainer> _panelCloseRequest;
    platform::Ref<varnel::UIPanelKey> _closedPanelKey;
    varnel::VarField<varnel::boolCVK, bool> _hasAbilityOffer;
};

// The skip button of a lost level, paid with a rewarded video: a pending ability offer is shown
// instead of moving on.
class SkipLvlRVHandle : public platform::Cloneable<SkipLvlRVHandle, varnel::MonoStateComponent>,
                        public SkipLvlRVHandleAuthored {
  public:
    SkipLvlRVHandle() = default;
    SkipLvlRVHandle(const SkipLvlRVHandle& o) : Cloneable(o), SkipLvlRVHandleAuthored(o) {}

    void OnClick();

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void Skipped();
};

struct QVDefaultNextLevelRequesterAuthored {
    platform::Ref<varnel::EventSignalContainer> _nextLevelRequestEvent, _levelEndContinue, _fadePanelEvent;
    varnel::VarField<varnel::boolCVK, bool> _autoStartNextLevel;
    float _nextLevelDelay = 0.0f;
};

// Answers a next-level request: a fade, a wait, then the level-end-continue event with the next
// level set to start by itself.
class QVDefaultNextLevelRequester
    : public platform::Cloneable<QVDefaultNextLevelRequester, varnel::VizizozApplicationBehaviour>,
      public QVDefaultNextLevelRequesterAuthored {
  public:
    QVDefaultNextLevelRequester() = default;
    QVDefaultNextLevelRequester(const QVDefaultNextLevelRequester& o)
        : Cloneable(o), QVDefaultNextLevelRequesterAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnRequest();

  protected:
    void OnValidDestroy() override;

  private:
    platform::Routine Request();
};

struct QVStartPageHandlerAuthored {
    varnel::VarField<varnel::intCVK, int> _levelIndex;
    varnel::VarField<varnel::boolCVK, bool> _isEverShownRocketShop;
    platform::Ref<platform::SceneObject> _rocketShopButton, _coniLevelButton, _abilityButton;
    platform::Ref<varnel::EventSignalContainer> _firstTimeAnimationIconLockedInEvent, _rocketShopOpened,
        _rocketShopClosed;
};

// The start page: reports the level start and shows or hides its rocket-shop, ability and coin-level
// buttons around the rocket shop.
class QVStartPageHandler : public platform::Cloneable<QVStartPageHandler, varnel::VizizozGameModeBehaviour>,
                           public QVStartPageHandlerAuthored {
  public:
    QVStartPageHandler() = default;
    QVStartPageHandler(const QVStartPageHandler& o) : Cloneable(o), QVStartPageHandlerAuthored(o) {}

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeFinalize(bool wasFinalized) override;

    void OnIconLockedIn();
    void OnRocketShopOpened();
    void OnRocketShopClosed();
    void OnJoystickTouched();
};

struct PlayBtnAuthored {
    platform::Ref<platform::SceneObject> obj;
};

// Shows its object when the game mode starts.
class PlayBtn : public platform::Cloneable<PlayBtn, varnel::VizizozGameModeBehaviour>,
                public PlayBtnAuthored {
  public:
    PlayBtn() = default;
    PlayBtn(const PlayBtn& o) : Cloneable(o), PlayBtnAuthored(o) {}

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
    void PlayBtnClick() {}

  private:
    void OnFrame() {}
};

}  // namespace qv
