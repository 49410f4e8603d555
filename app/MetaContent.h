#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Thumb.h"
#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/BlackboardKey.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "game/meta/QRBUIManager.h"
#include "platform/core/Ref.h"

namespace qvplay {

// What the meta-game between levels shares with the main scene.
struct MetaWiring {
    varnel::BlackboardKey* mainKey = nullptr;
    varnel::ConfigurableBlackboard* board = nullptr;
    varnel::intCVK* loadedIndex = nullptr;
    varnel::boolCVK* applicationInjected = nullptr;
    varnel::GenericKeyCVK* outcome = nullptr;
    varnel::GenericKey* winKey = nullptr;
    platform::Ref<varnel::EventSignalContainer> applicationInjectedEvent, levelWin, levelLose, gameModeEnded;
    platform::Ref<varnel::ItemKeyProvider> coin;
    qv::QRBUIManager* hub = nullptr;
};

// The player's saved progress: a global blackboard read back from "Progress.save" in the data
// folder when it is made and saved there at quit and pause.
constexpr const char* kProgressFile = "Progress.save";

// The player's thumb between levels, from the level's win: taps on what is on screen, in real time.
const std::vector<ThumbStep>& BetweenLevelsScript();

// The main scene's part, built after the hub and the level loader: the saved progress with the
// player inventory and the deck; the ad facade over the simulated device; the level-end flow with
// the win view, the cave shop (its first-time pop-up, the rocket shop with a view and buy button per
// piece, the rocket and its launch, the exit), the ability offer panel and its unlock card; the
// rewarded coin button; the item store; the analytics senders; and the thumb that plays the script
// above after every win.
void BuildMetaServices(const MetaWiring& wiring);
// A level's part: the offer of the level's ability, shown at its win while the player lacks it.
void BuildLevelMeta(const MetaWiring& wiring, const std::string& scene);

// The key of the saved progress, the player-choices blackboard that a level's won and lost states
// save; set once the main scene is built.
varnel::BlackboardKey* ProgressKey();
// The loaded level index that the saved common level counter stands for: where a run begins.
int ContinuedLevelIndex();
// Coins held after play `play` (0 for the first): at its end, and after a win once the win view
// has closed.
int CoinsAfterPlay(size_t play);

// The data folder's files by name with the time each was last written.
using FolderState = std::map<std::string, std::filesystem::file_time_type>;
FolderState DataFolderState();
// The files, by name, written since the folder was in state `before`.
std::vector<std::string> FilesWrittenSince(const FolderState& before);

}  // namespace qvplay
