#pragma once

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/CharacterDataSet.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct QVAbilityUserManifestAuthored {
    AbilityUsageDataSet _abilityUsageData;
    varnel::RodiNumericAttributeDataSet _cooldownMultiplier;
    AbilityTypeDataSet _currentAbilityTypeData;
    CharacterDataSet _agentReferenceData;
};

// Gives a simple ability user (a prop, a turret) the data an ability handler and the ability states
// need: one body part, a cooldown multiplier, one ability category and its model.
class QVAbilityUserManifest : public platform::Cloneable<QVAbilityUserManifest, varnel::MBDataSetManifest>,
                              public QVAbilityUserManifestAuthored {
  public:
    QVAbilityUserManifest() = default;
    QVAbilityUserManifest(const QVAbilityUserManifest& o) : Cloneable(o), QVAbilityUserManifestAuthored(o) {}

    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallDictionaryDataElement(main, "BaseBody", _abilityUsageData);
        InstallDictionaryDataElement(main, "CooldownMultiplier", _cooldownMultiplier);
        InstallDictionaryDataElement(main, "Skill", _currentAbilityTypeData);
        InstallData(main, _agentReferenceData);
        BindData<CharacterDataSet, varnel::IRodiAnimPivotOffsetDataSet>(main, _agentReferenceData);
    }
    void RemapRefs(const platform::RefMap& map) override {
        Cloneable::RemapRefs(map);
        _agentReferenceData.RemapRefs(map);
    }
};

}  // namespace qv
