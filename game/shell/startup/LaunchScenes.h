#pragma once

#include <string>

#include "framework/fields/VarField.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/timeline/PlayableDirector.h"

namespace qv {

struct IntroSceneBehaviourAuthored {
    std::string _mainSceneName;
    varnel::VarField<varnel::boolCVK, bool> firstTimeRunning;
    platform::Ref<platform::PlayableDirector> _director;
};

// The first scene's choice: the intro on the very first launch, else the main scene at once.
class IntroSceneBehaviour : public platform::Cloneable<IntroSceneBehaviour>,
                            public IntroSceneBehaviourAuthored {
  public:
    static constexpr const char* kFirstTimeKey = "FirstTime";

    IntroSceneBehaviour() = default;
    IntroSceneBehaviour(const IntroSceneBehaviour& o) : Cloneable(o), IntroSceneBehaviourAuthored(o) {}

    void Awake() override;
    // For the intro timeline to call when it ends.
    void LoadMainScene();
};

struct OnApplicationStartAuthored {
    // Deletes every preference after the load has been asked for; developer builds only.
    bool clearPreferences = false;
};

// Loads the level scene of the highest level reached.
class OnApplicationStart : public platform::Cloneable<OnApplicationStart>, public OnApplicationStartAuthored {
  public:
    static constexpr const char* kMaxLevelKey = "NW_MAXLVL";
    static constexpr const char* kClearRefused =
        "OnApplicationStart: clearPreferences would wipe the saved progress; it acts in developer builds "
        "only";

    OnApplicationStart() = default;
    OnApplicationStart(const OnApplicationStart& o) : Cloneable(o), OnApplicationStartAuthored(o) {}

    void Start() override;

    int currentLVL = 0;
    std::string currentLvlName;
};

}  // namespace qv
