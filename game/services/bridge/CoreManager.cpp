/*
 * Pairs native configuration answers with waiting callbacks, first in, first out.
 */
#include "game/services/bridge/CoreManager.h"

namespace qv::Pz {

void CoreManager::InitGameConfig(int version, GameConfigCallback callback) {
    // Empty callbacks are queued too, keeping answers aligned with requests.
    getGameConfigCallFuns.push_back(std::move(callback));
    Interface().InitGameConfig(version);
}

void CoreManager::GetGameConfigCallBack(const std::string& result) {
    if (getGameConfigCallFuns.empty()) return;
    // Removed before it runs, so the callback may safely queue another request.
    GameConfigCallback callback = std::move(getGameConfigCallFuns.front());
    getGameConfigCallFuns.pop_front();
    if (callback) callback(result == "0");
}

bool CoreManager::OnNativeMessage(std::string_view method, const std::string& text) {
    if (method != "GetGameConfigCallBack") return false;
    GetGameConfigCallBack(text);
    return true;
}

}  // namespace qv::Pz
