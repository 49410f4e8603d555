/*
 * Serves the meta-game as one access point for the win view, the coin balance, the level numbering
 * and delayed flow signals. Coins live in the player inventory and the level counters in
 * CoinLevelButton, so this object holds references rather than its own copies. LevelAdvance picks
 * the next level through the debug level loader, while NextLevel raises the flow signal after a
 * delay.
 */
#include "game/meta/QRBUIManager.h"

#include <algorithm>

#include "framework/ui/DefaultPlayerInventory.h"
#include "game/meta/AbilityViews.h"
#include "game/meta/CoinLevelButton.h"
#include "game/meta/LevelSelection.h"
#include "game/meta/MetaViews.h"
#include "game/meta/WinView.h"
#include "platform/core/Errors.h"
#include "platform/core/StaticReset.h"

namespace qv {

namespace {
platform::Ref<QRBUIManager>& TheQRBUIManager() {
    static platform::Ref<QRBUIManager> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}
// The remainder of a negative index is negative in C++, so the size is added and the remainder
// taken again: with 5 entries, -1 reads entry 4 and 7 reads entry 2. An empty table has to throw
// first, as the remainder by zero is undefined.
int Entry(const std::vector<int>& table, int index) {
    if (table.empty()) throw platform::ArgumentOutOfRangeError("The level table is empty");
    const int size = static_cast<int>(table.size());
    return table[static_cast<size_t>((index % size + size) % size)];
}
}  // namespace

QRBUIManager* QRBUIManager::instance() { return TheQRBUIManager().Get(); }

void QRBUIManager::Awake() { TheQRBUIManager() = this; }

// The win view must be assigned for these three calls, whereas the ability property view below is
// optional.
void QRBUIManager::ShowWinView() { winView->Show(); }
void QRBUIManager::ScaleShowWinView() { winView->ScaleShow(); }
void QRBUIManager::ScaleHideWinView() { winView->ScaleHide(); }

void QRBUIManager::ShowAbilityPropertyView(std::function<void()> switchAction,
                                           std::function<void()> selectAction, int abilityIndex) {
    if (abilityPropertyView)
        abilityPropertyView->Show(std::move(switchAction), std::move(selectAction), abilityIndex);
}

int QRBUIManager::GetCoin() const { return varnel::DefaultPlayerInventory::GetItemCount(_coinKey.Get()); }
void QRBUIManager::AddCoins(int amount) { varnel::DefaultPlayerInventory::AddItem(_coinKey.Get(), amount); }
void QRBUIManager::RemoveCoins(int amount) {
    varnel::DefaultPlayerInventory::RemoveItem(_coinKey.Get(), amount);
}
int QRBUIManager::GetLevel() const { return CoinLevelButton::CurrentLevel(); }

int QRBUIManager::GetRealLevel() {
    // The field is fetched again on each call, then its 0-based index is turned into a number from
    // 1, the form IsCoinLevel compares with the coin level table.
    _loadedLevelIndex.GetGlobal(this);
    return _loadedLevelIndex.Value() + 1;
}

bool QRBUIManager::IsCoinLevel() {
    const auto& coin = CoinLevelButton::coinLevels();
    return std::find(coin.begin(), coin.end(), GetRealLevel()) != coin.end();
}

int QRBUIManager::GetRealCommonLevelNum(int level) { return Entry(CoinLevelButton::commonLevels(), level); }

int QRBUIManager::GetRealCoinLevelNum() {
    return Entry(CoinLevelButton::coinLevels(), CoinLevelButton::CurrentCoinLevel());
}

void QRBUIManager::NextLevel(float delay) {
    platform::Ref<varnel::EventSignalContainer> flow = _nextLevelFlow;
    // The lambda holds its own reference to the flow, so replacing the member during the delay
    // does not change which flow is raised.
    BehaviourExt::InvokeAfter(*this, delay, [flow] {
        if (flow) flow->Raise();
    });
}

void QRBUIManager::RaiseGameMode(float delay) {
    platform::Ref<varnel::EventSignalContainer> start = _startGameMode;
    BehaviourExt::InvokeAfter(*this, delay, [start] {
        if (start) start->Raise();
    });
}

void QRBUIManager::DelayAction(float delay, std::function<void()> action) {
    BehaviourExt::InvokeAfter(*this, delay, [action = std::move(action)] {
        if (action) action();
    });
}

void QRBUIManager::LevelAdvance() {
    const int level = GetLevel();
    // After a coin level the counter already names the common level that is due, so it is passed
    // on unchanged; otherwise the level following it is used.
    debugLevelLoader->SetLevel(IsCoinLevel() ? level : CoinLevelButton::Following(level));
}

int MetaViews::HubCoins() {
    QRBUIManager* hub = QRBUIManager::instance();
    return hub ? hub->GetCoin() : 0;
}

}  // namespace qv
