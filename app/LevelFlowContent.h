#pragma once

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"

namespace qvplay {

// One play of a level as the summary reports it.
struct LevelResult {
    std::string scene;
    int attempt = 0;  // 1 for the first play of the level
    int kills = 0;
    std::string outcome;
};

// What the level flow of the runner's levels shares with the main scene.
struct LevelFlowWiring {
    varnel::BlackboardKey* mainKey = nullptr;
    varnel::ConfigurableBlackboard* board = nullptr;
    varnel::intCVK* attempts = nullptr;
    platform::Ref<varnel::EventSignalContainer> levelWin, levelLose, gameModeStopped, gameModeContinue,
        requestFinalize;
    std::vector<LevelResult> results;
};

// The main scene's part: the main groups with their keys, the attempt count and the restart
// countdown, which asks for the finalize (the same level again) after a lost level.
void BuildLevelFlowServices(LevelFlowWiring& wiring);
// A level's flow on its level-flow main, its player, its targets, its end area and door, and the
// scripted player that takes a host, kills the targets, brings its host to the end area and walks
// through the door; in "Level 2" it dies on the first attempt.
void BuildLevelFlow(LevelFlowWiring& wiring, const std::string& scene);

}  // namespace qvplay
