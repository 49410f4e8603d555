#pragma once

#include <string>
#include <vector>

#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct LevelSetupAuthored {
    bool TutorialLevel = false;
    bool BossLevel = false;
    bool BonusLevel = false;
    platform::Ref<platform::Text> announcerTxt;
    std::string levelStartAnnounce;
    std::string BonusLevelStartAnnounce;
    std::vector<std::string> killedAllEnemiesAnnounce;
    platform::Ref<platform::Transform> GlobalParent;
};

// The level's kind and its announcement texts, handed out through the level-flow data.
class LevelSetup : public platform::Cloneable<LevelSetup, varnel::VizizozGameModeBehaviour>,
                   public LevelSetupAuthored {
  public:
    LevelSetup() = default;
    LevelSetup(const LevelSetup& o) : Cloneable(o), LevelSetupAuthored(o) {}

    // A bonus level announces its own start text.
    void OnGameModeStart(bool wasRunning) override;
};

}  // namespace qv
