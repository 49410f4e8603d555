/*
 * Gathers the scene names of a dictionary's missions, repeating a name when two entries share a
 * mission.
 */
#include "companion/bridge/mission/MissionDictionaryData.h"

namespace tavik::Mission {

std::vector<std::string> MissionDictionaryData::GetSceneNames() const {
    std::vector<std::string> names;
    for (const auto& [key, mission] : Data()) names.push_back(mission->SceneName);
    return names;
}

}  // namespace tavik::Mission
