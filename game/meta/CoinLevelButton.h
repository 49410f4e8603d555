#pragma once

#include <vector>

namespace qv {

// The level tables and the two level counters of the meta-game, kept in the preferences.
class CoinLevelButton {
  public:
    static const std::vector<int>& coinLevels();
    static const std::vector<int>& commonLevels();
    static constexpr int TotalLevelNum = 50;

    // Read from the preferences every time; a write stores and saves at once.
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    static int CurrentCoinLevel();
    static void SetCurrentCoinLevel(int value);
};

}  // namespace qv
