/*
 * Offers a bonus coin level in return for a rewarded video and keeps the stored level counters.
 * The button shows itself from the real level held by the hub, while the level it loads comes from
 * a separate coin level counter. That counter advances only after a video that succeeded and a
 * load that was requested.
 */
#include "game/meta/CoinLevelButton.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/meta/LevelSelection.h"
#include "game/meta/QRBUIManager.h"
#include "game/services/PZAdsManager.h"
#include "platform/core/Log.h"
#include "platform/io/Prefs.h"

namespace qv {

namespace {
// The stored value is not corrected, so the warning returns on each read until a new value is
// written.
int ReadCounter(const char* key) {
    const int value = platform::Prefs::GetInt(key, 0);
    if (value >= 0) return value;
    platform::Log::Warning("CoinLevelButton: the stored " + std::string(key) + " " + std::to_string(value) +
                           " is below 0 and counts as 0");
    return 0;
}
// Saved at once, so progress does not depend on a later save.
void WriteCounter(const char* key, int value) {
    platform::Prefs::SetInt(key, value);
    platform::Prefs::Save();
}
bool IsCoinLevelNumber(int level) {
    const auto& coin = CoinLevelButton::coinLevels();
    return std::find(coin.begin(), coin.end(), level) != coin.end();
}
}  // namespace

// Must stay in ascending order, because the first entry decides when the button appears.
const std::vector<int>& CoinLevelButton::coinLevels() {
    static const std::vector<int> levels{6, 12, 20, 30, 40, 50};
    return levels;
}

// Built once, on first use, and TotalLevelNum itself is excluded. A total of 15 would give 1 to 5,
// 7 to 11, 13 and 14.
const std::vector<int>& CoinLevelButton::commonLevels() {
    static const std::vector<int> levels = [] {
        std::vector<int> common;
        for (int level = 1; level < TotalLevelNum; ++level)
            if (!IsCoinLevelNumber(level)) common.push_back(level);
        return common;
    }();
    return levels;
}

int CoinLevelButton::CurrentLevel() { return ReadCounter("CurrentLevel"); }
void CoinLevelButton::SetCurrentLevel(int value) { WriteCounter("CurrentLevel", value); }
int CoinLevelButton::CurrentCoinLevel() { return ReadCounter("CurrentCoinLevel"); }
void CoinLevelButton::SetCurrentCoinLevel(int value) { WriteCounter("CurrentCoinLevel", value); }

// Stays at the largest int, since adding 1 there would overflow.
int CoinLevelButton::Following(int counter) {
    return counter == std::numeric_limits<int>::max() ? counter : counter + 1;
}

void CoinLevelButton::OnStart() {
    if (btn) btn->onClick().Add(platform::Delegate<void()>::Bind<&CoinLevelButton::OnClick>(*this));
}

void CoinLevelButton::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    QRBUIManager* hub = QRBUIManager::instance();
    if (!hub) return;
    // The level before the current one decides. At real level 6 this is 5 and the button is
    // hidden; at 7 it is 6, so button and hand both show; at 8 it is 7 and only the button shows.
    const int previous = hub->GetRealLevel() - 1;
    if (handTuto) handTuto->SetActive(IsCoinLevelNumber(previous));
    GetSceneObject()->SetActive(previous >= coinLevels().front());
}

void CoinLevelButton::OnClick() {
    if (handTuto) handTuto->SetActive(false);
    // The callback captures nothing and looks the hub up again, so it does not rely on this button
    // still existing when the video ends.
    PZAdsManager::showRewarded(PZAdsManager::home_mfzs, [](bool success, bool) {
        if (!success) return;
        QRBUIManager* hub = QRBUIManager::instance();
        if (!hub) return;
        // The counter is read before it advances, so a stored 0 loads coin level 0 and leaves 1
        // for the next video.
        const int coinLevel = CurrentCoinLevel();
        hub->debugLevelLoader->SetCoinLevel(coinLevel);
        SetCurrentCoinLevel(Following(coinLevel));
    });
}

}  // namespace qv
