#include "game/possession/QVUtility.h"

#include "game/possession/QVPlayerDataSet.h"
#include "game/shell/QVMainGroups.h"

namespace qv::QVUtility {

namespace {
QVPlayerDataSet* PlayerData() {
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    return player ? player->TryGetDataSet<QVPlayerDataSet>() : nullptr;
}
}  // namespace

bool IsSpecialEnemyOccupiedByPlayer() {
    varnel::UniqueMainListDataSet* specials = QVMainGroups::SpecialEnemyGroup();
    if (!specials) return false;
    QVPlayerDataSet* data = PlayerData();
    varnel::IMainBehaviour* host = data ? data->HostMain() : nullptr;
    return host && specials->Contains(*host);
}

bool PlayerHasHost() {
    QVPlayerDataSet* data = PlayerData();
    return data && data->InsideHost();
}

}  // namespace qv::QVUtility
