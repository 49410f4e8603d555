#pragma once

#include <string>

#include "framework/blackboards/InheritedScriptableVariableBlackboard.h"

namespace tavik::Mission {

struct MissionDataAuthored {
    int SceneIndex = 0;
    // The scene that plays the mission.
    std::string SceneName;
    bool HideBanner = false;
};

// A mission: the scene that plays it, and a blackboard asset of its own whose variables framework
// components read through keys.
class MissionData final : public varnel::InheritedScriptableVariableBlackboard, public MissionDataAuthored {};

}  // namespace tavik::Mission
