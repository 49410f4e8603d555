#pragma once

#include <vector>

#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct CoinLevelButtonAuthored {
    platform::Ref<platform::Button> btn;
    // The pointing hand shown on the level right after a coin level.
    platform::Ref<platform::SceneObject> handTuto;
};

// The button that opens the coin level due for a rewarded video; it also keeps the level tables and
// the two level counters of the meta-game, held in the preferences.
class CoinLevelButton : public platform::Cloneable<CoinLevelButton, varnel::VizizozGameModeBehaviour>,
                        public CoinLevelButtonAuthored {
  public:
    CoinLevelButton() = default;
    CoinLevelButton(const CoinLevelButton& o) : Cloneable(o), CoinLevelButtonAuthored(o) {}

    static const std::vector<int>& coinLevels();
    static const std::vector<int>& commonLevels();
    static constexpr int TotalLevelNum = 50;

    // Read from the preferences every time: a stored value below 0 logs a warning and counts as 0.
    // A write stores and saves at once.
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    static int CurrentCoinLevel();
    static void SetCurrentCoinLevel(int value);
    // The counter after `counter`; it stops at the largest int instead of wrapping.
    static int Following(int counter);

    void OnGameModeInitialize(bool wasInitialized) override;
    void OnClick();

  protected:
    void OnStart() override;
};

}  // namespace qv
