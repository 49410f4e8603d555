#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/singletons/PersistentSingleton.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/UniqueMainListDataSet.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

class LevelFlowDataSet;

struct QVMainGroupsAuthored {
    platform::Ref<varnel::GenericKey> _playerGroup;
    platform::Ref<varnel::GenericKey> _normalEnemyGroup;
    platform::Ref<varnel::GenericKey> _specialEnemyGroup;
    platform::Ref<varnel::GenericKey> _bossEnemyGroup;
    platform::Ref<varnel::GenericKey> _levelTargetEnemyGroup;
    platform::Ref<varnel::GenericKey> _levelFlowGroup;
    platform::Ref<varnel::GenericKey> _nonOccupiedAliveNormalEnemyGroup;
};

// Where the game finds its player, its level-flow main and its enemy groups: the global groups of
// mains named by the authored keys.
class QVMainGroups : public platform::Cloneable<QVMainGroups, varnel::PersistentSingleton<QVMainGroups>>,
                     public QVMainGroupsAuthored {
  public:
    QVMainGroups() = default;
    QVMainGroups(const QVMainGroups& o) : Cloneable(o), QVMainGroupsAuthored(o) {}

    // None for an ID without a registered group.
    static varnel::UniqueMainListDataSet* GetDataSet(const std::string& id);
    static std::optional<std::vector<varnel::IMainBehaviour*>> GetGlobalList(const std::string& id);

    static varnel::UniqueMainListDataSet* PlayerGroup() { return Group(&QVMainGroupsAuthored::_playerGroup); }
    static varnel::UniqueMainListDataSet* NormalEnemyGroup() {
        return Group(&QVMainGroupsAuthored::_normalEnemyGroup);
    }
    static varnel::UniqueMainListDataSet* SpecialEnemyGroup() {
        return Group(&QVMainGroupsAuthored::_specialEnemyGroup);
    }
    static varnel::UniqueMainListDataSet* BossGroup() {
        return Group(&QVMainGroupsAuthored::_bossEnemyGroup);
    }
    static varnel::UniqueMainListDataSet* LevelTargetEnemyGroup() {
        return Group(&QVMainGroupsAuthored::_levelTargetEnemyGroup);
    }
    static varnel::UniqueMainListDataSet* LevelFlowGroup() {
        return Group(&QVMainGroupsAuthored::_levelFlowGroup);
    }
    static varnel::UniqueMainListDataSet* NonOccupiedAliveNormalEnemyGroup() {
        return Group(&QVMainGroupsAuthored::_nonOccupiedAliveNormalEnemyGroup);
    }

    // The first main of the group, or none when the group is missing or empty.
    static varnel::IMainBehaviour* Player() { return First(PlayerGroup()); }
    static varnel::IMainBehaviour* Boss() { return First(BossGroup()); }
    static varnel::IMainBehaviour* LevelFlow() { return First(LevelFlowGroup()); }
    // The level-flow main's data; none while no level-flow main is registered.
    static LevelFlowDataSet* LevelFlowData();

  private:
    static varnel::UniqueMainListDataSet* Group(platform::Ref<varnel::GenericKey> QVMainGroupsAuthored::*key);
    static varnel::IMainBehaviour* First(varnel::UniqueMainListDataSet* group);
};

}  // namespace qv
