#include "game/meta/CoinLevelButton.h"

#include "platform/io/Prefs.h"

namespace qv {

const std::vector<int>& CoinLevelButton::coinLevels() {
    static const std::vector<int> levels{6, 12, 20, 30, 40, 50};
    return levels;
}

const std::vector<int>& CoinLevelButton::commonLevels() {
    static const std::vector<int> levels = [] {
        std::vector<int> common;
        for (int level = 1; level < 50; ++level) {
            bool coin = false;
            for (int c : coinLevels()) coin = coin || c == level;
            if (!coin) common.push_back(level);
        }
        return common;
    }();
    return levels;
}

int CoinLevelButton::CurrentLevel() { return platform::Prefs::GetInt("CurrentLevel", 0); }

void CoinLevelButton::SetCurrentLevel(int value) {
    platform::Prefs::SetInt("CurrentLevel", value);
    platform::Prefs::Save();
}

int CoinLevelButton::CurrentCoinLevel() { return platform::Prefs::GetInt("CurrentCoinLevel", 0); }

void CoinLevelButton::SetCurrentCoinLevel(int value) {
    platform::Prefs::SetInt("CurrentCoinLevel", value);
    platform::Prefs::Save();
}

}  // namespace qv
