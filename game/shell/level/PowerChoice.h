#pragma once

#include "framework/states/MonoStateComponent.h"
#include "framework/ui/ItemKeyProvider.h"
#include "platform/objects/Cloneable.h"

namespace varnel {
class UniqueMainListDataSet;
}

namespace qv {

class LevelFlowDataSet;

// While a power is chosen the world stands still: the player, its host and its followers are
// stilled and the power-up panel is open, until a power is selected or the handler is left.
class QVLevelFlowChooseAbilityHandler final
    : public platform::Cloneable<QVLevelFlowChooseAbilityHandler, varnel::MonoStateComponent> {
  public:
    // The player's host, or none.
    static varnel::IMainBehaviour* CurrentPlayerHost();

    void OnChooseAbilityEvent();
    void OnPowerSelectedEvent(varnel::ItemKeyProvider* itemKey);

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    LevelFlowDataSet* FlowData() const;
    void ClosePanel();
};

// Tracks the deck screen: while it is open the player cannot move.
class QVLevelFlowCreateDeckHandling final
    : public platform::Cloneable<QVLevelFlowCreateDeckHandling, varnel::MonoStateComponent> {
  public:
    void OnOpened();
    void OnClosed();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    LevelFlowDataSet* FlowData() const;
};

}  // namespace qv
