#pragma once

#include <functional>

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/FloatCVK.h"
#include "game/common/BehaviourExt.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

class AbilityPropertyView;
class DebugLevelLoader;
class WinView;

struct QRBUIManagerAuthored {
    varnel::VarField<varnel::intCVK, int> _loadedLevelIndex;
    platform::Ref<varnel::ItemKeyProvider> _coinKey;
    platform::Ref<varnel::EventSignalContainer> _startGameMode;
    platform::Ref<varnel::EventSignalContainer> _nextLevelFlow;
    platform::Ref<DebugLevelLoader> debugLevelLoader;
    platform::Ref<WinView> winView;
    platform::Ref<AbilityPropertyView> abilityPropertyView;
    // Kept for authored content; nothing reads it.
    varnel::VarField<varnel::intCVK, int> _levelIndex;
};

// The hub of the meta-game between levels: the coin balance, the level numbering and the
// next-level flow.
class QRBUIManager : public platform::Cloneable<QRBUIManager>, public QRBUIManagerAuthored {
  public:
    QRBUIManager() = default;
    QRBUIManager(const QRBUIManager& o) : Cloneable(o), QRBUIManagerAuthored(o) {}

    // The last one created; absent once it is destroyed.
    static QRBUIManager* instance();
    static constexpr int coinArg = 10;

    void Awake() override;

    void ShowWinView();
    void ScaleShowWinView();
    void ScaleHideWinView();
    // Opens the ability property view for the ability with the deck builder's two actions.
    void ShowAbilityPropertyView(std::function<void()> switchAction, std::function<void()> selectAction,
                                 int abilityIndex);

    int GetCoin() const;
    void AddCoins(int amount);
    void RemoveCoins(int amount);
    int GetLevel() const;
    int GetRealLevel();
    bool IsCoinLevel();
    // The 1-based number of common level `level`, the table read cyclically (a negative counter
    // counts back from the end).
    static int GetRealCommonLevelNum(int level);
    static int GetRealCoinLevelNum();
    // Raises the next-level flow after `delay` seconds of scaled game time.
    void NextLevel(float delay);
    void RaiseGameMode(float delay);
    void DelayAction(float delay, std::function<void()> action);
    // Moves on to the level due after the one played: the next common level, or the common level
    // that was due when a coin level was played.
    void LevelAdvance();
};

}  // namespace qv
