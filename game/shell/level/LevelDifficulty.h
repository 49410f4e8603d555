/*
 * Carries a level's difficulty settings from authored values to the enemies and to authored
 * content. The manifest installs its rates as a data set on a main, and the handle state later
 * reads that data set from its own main, so the manifest has to be installed there before the
 * state is entered. DifficultyVBO is a separate route: it puts two factors on a variable
 * blackboard and does not touch the rates.
 */
#pragma once

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/mains/datasets/MBDataSet.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct QVLevelDifficultyDataSetAuthored {
    // A rate of 1 leaves the attribute at its base value, so a level needs to author only the
    // rates it wants to change.
    float _cooldownRate = 1.0f;
    float _powerRate = 1.0f;
    float _projectileSpeedRate = 1.0f;
    float _aimingSpeedRate = 1.0f;
    float _healthRate = 1.0f;
};

// The rates a level scales its ordinary enemies' attributes by.
class QVLevelDifficultyDataSet : public varnel::MBDataSet<QVLevelDifficultyDataSet>,
                                 public QVLevelDifficultyDataSetAuthored {
  public:
    QVLevelDifficultyDataSet() = default;
    QVLevelDifficultyDataSet(const QVLevelDifficultyDataSet& o)
        : MBDataSet(o), QVLevelDifficultyDataSetAuthored(o) {}

    float CooldownRate() const { return _cooldownRate; }
    float PowerRate() const { return _powerRate; }
    float ProjectileSpeedRate() const { return _projectileSpeedRate; }
    float AimingSpeedRate() const { return _aimingSpeedRate; }
    float HealthRate() const { return _healthRate; }
};

struct QVLevelDifficultyHandlerManifestAuthored {
    QVLevelDifficultyDataSet _levelDifficultyData;
};

class QVLevelDifficultyHandlerManifest
    : public platform::Cloneable<QVLevelDifficultyHandlerManifest, varnel::MBDataSetManifest>,
      public QVLevelDifficultyHandlerManifestAuthored {
  public:
    QVLevelDifficultyHandlerManifest() = default;
    QVLevelDifficultyHandlerManifest(const QVLevelDifficultyHandlerManifest& o)
        : Cloneable(o), QVLevelDifficultyHandlerManifestAuthored(o) {}

    // Hands over the manifest's own rates; the handle state can find them only on the main that
    // was passed here.
    void OnInstallManifestData(varnel::IMainBehaviour& main) override {
        InstallData(main, _levelDifficultyData);
    }
};

// On entry, sets each normal enemy's five scaled attributes to their base values times the rates.
class QVLevelDifficultyHandleState final
    : public platform::Cloneable<QVLevelDifficultyHandleState, varnel::MonoStateComponent> {
  protected:
    // There is no matching exit step, so leaving this state does not put the attributes back.
    void OnBBMainEnter() override;
};

struct DifficultyVBOAuthored {
    varnel::VariableCreateField<varnel::floatCVK, float> _difficultyFactor;
    varnel::VariableCreateField<varnel::floatCVK, float> _inverseDifficultyFactor;
};

// Installs the two difficulty factors for authored content to read.
class DifficultyVBO final : public platform::Cloneable<DifficultyVBO, varnel::VariableBlackboardOverrider>,
                            public DifficultyVBOAuthored {
  public:
    DifficultyVBO() = default;
    DifficultyVBO(const DifficultyVBO& o) : Cloneable(o), DifficultyVBOAuthored(o) {}

    // Overriding one overload hides the base class's others by name; the using declaration below
    // keeps them callable on this type.
    void ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) override {
        _difficultyFactor.InstallVariableTo(blackboard, false, 0.0f);
        _inverseDifficultyFactor.InstallVariableTo(blackboard, false, 0.0f);
    }
    using VariableBlackboardOverrider::ApplyOverrides;
};

}  // namespace qv
