/*
 * Answers level questions from an index that is built once, at the first question, so later
 * changes to Data go unseen.
 */
#include "companion/data/DataAssets.h"

#include "platform/core/Log.h"

namespace tavik::DataScripts {

void FakeLeaderboard::Build() {
    _built = true;
    if (Data.empty()) return;
    // Data must list its lowest level first, since anything below this row's level answers 100
    // without a lookup.
    minLevel = Data[0].Level;
    for (const LeaderboardUser& user : Data) {
        if (!LevelPercDictionary.emplace(user.Level, user.Total).second) {
            platform::Log::Error("The leaderboard lists level " + std::to_string(user.Level) +
                                 " twice; the later row is skipped");
        }
    }
}

int FakeLeaderboard::GetGradation(int level) {
    if (!_built) Build();
    if (level < minLevel) return 100;
    auto it = LevelPercDictionary.find(level);
    return it == LevelPercDictionary.end() ? 1 : it->second;
}

}  // namespace tavik::DataScripts
