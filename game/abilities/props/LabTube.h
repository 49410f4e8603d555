#pragma once

#include <vector>

#include "framework/states/MonoStateComponent.h"
#include "game/abilities/props/OccupiableProps.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"

namespace qv {

struct LabTubeDataSetAuthored {
    // Transforms that grow together; full when the first one's x scale is exactly 1.
    struct FillObjects {
        std::vector<platform::Ref<platform::Transform>> Fillables;
    };

    std::vector<FillObjects> _fillableList;
    std::vector<platform::Ref<platform::Transform>> _fillTransforms;
    std::vector<platform::Ref<platform::Transform>> _enemyTubeTransforms;
    std::vector<platform::Ref<platform::Transform>> _glassTubes;
    std::vector<platform::Ref<platform::Transform>> _shatterParents;
    platform::Ref<platform::AudioSource> AudioSource;
    platform::Ref<platform::AudioClip> TubeBreakSound;
};

// The lab tube's fill groups, its glass and the enemies held in it.
class LabTubeDataSet : public varnel::MBDataSet<LabTubeDataSet>, public LabTubeDataSetAuthored {
  public:
    using FlagEvent = platform::Event<varnel::IMainBehaviour*, bool, bool>;

    LabTubeDataSet() = default;
    LabTubeDataSet(const LabTubeDataSet& o) : MBDataSet(o), LabTubeDataSetAuthored(o) {}
    const std::vector<platform::Ref<platform::Transform>>& FillTransforms() const { return _fillTransforms; }

    bool AgroEnemies() const { return _agroEnemies; }
    // Raises onAgroEnemiesChanged only when the value changes.
    void SetAgroEnemies(bool value);
    FlagEvent& onAgroEnemiesChanged() { return _onAgroEnemiesChanged; }
    // Plays the break, hides the glass and blows the broken pieces apart.
    void Shatter();

    // Set when the last group is full.
    bool AllTubesFilled = false;

  private:
    bool _agroEnemies = false;
    FlagEvent _onAgroEnemiesChanged;
};

struct LabTubeManifestAuthored {
    LabTubeDataSet _labTubeData;
};

class LabTubeManifest : public platform::Cloneable<LabTubeManifest, varnel::MBDataSetManifest>,
                        public LabTubeManifestAuthored {
  public:
    LabTubeManifest() = default;
    LabTubeManifest(const LabTubeManifest& o) : Cloneable(o), LabTubeManifestAuthored(o) {}
    void OnInstallManifestData(varnel::IMainBehaviour& main) override { InstallData(main, _labTubeData); }
};

struct LabTubeStaateMachineAuthored {
    varnel::StateField _tubesFilled;
    varnel::StateField _occupied;
    varnel::StateField _notOccupied;
};

// Not-occupied, occupied, and the final tubes-filled state.
class LabTubeStaateMachine
    : public platform::Cloneable<LabTubeStaateMachine, varnel::MoldedStateMachineComponent>,
      public LabTubeStaateMachineAuthored {
  public:
    LabTubeStaateMachine() = default;
    LabTubeStaateMachine(const LabTubeStaateMachine& o) : Cloneable(o), LabTubeStaateMachineAuthored(o) {}
    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnBBMainEnter() override;
    varnel::StateField& InitialState() override { return _notOccupied; }
    void OnRequireAddTransitions() override;

  private:
    bool Occupied() const { return _agentConditionData && _agentConditionData->Occupied(); }
    AgentConditionData* _agentConditionData = nullptr;
    LabTubeDataSet* _labTubeData = nullptr;
};

struct QVLabTubeOccupiedStateAuthored {
    platform::Ref<platform::Template> _disableToPlayer;
    int FillSpeed = 1;
};

// Occupied: the groups fill one after another; the last one shatters the glass and the enemies
// become the player's followers.
class QVLabTubeOccupiedState : public platform::Cloneable<QVLabTubeOccupiedState, varnel::MonoStateComponent>,
                               public QVLabTubeOccupiedStateAuthored {
  public:
    QVLabTubeOccupiedState() = default;
    QVLabTubeOccupiedState(const QVLabTubeOccupiedState& o)
        : Cloneable(o), QVLabTubeOccupiedStateAuthored(o) {}
    void ShatterGlassTubes();
    int CurrentFillIndex() const { return _currentFillIndex; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate();

    LabTubeDataSet* _labTubeData = nullptr;
    int _currentFillIndex = 0;
    bool _allFilled = false;
};

struct QVAgroEnemyInTubeAuthored {
    int _skillIndexToGive = 0;
    int _styleIndexToGive = 0;
};

// Breaking the tubes from outside: the enemies come out as the boss's group and turn on the
// player's followers.
class QVAgroEnemyInTube : public platform::Cloneable<QVAgroEnemyInTube, varnel::MonoStateComponent>,
                          public QVAgroEnemyInTubeAuthored {
  public:
    QVAgroEnemyInTube() = default;
    QVAgroEnemyInTube(const QVAgroEnemyInTube& o) : Cloneable(o), QVAgroEnemyInTubeAuthored(o) {}
    void ShatterGlassTubes();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnUpdate() {}
    void OnAgroEnemiesChanged(varnel::IMainBehaviour* main, bool oldValue, bool newValue);

    LabTubeDataSet* _labTubeData = nullptr;
};

struct QVLabBossTriggerEnemyTubesAuthored {
    platform::Ref<platform::SceneObject> _tubeMainObject;
};

// Sets the lab tube's aggro flag and finishes at once.
class QVLabBossTriggerEnemyTubes
    : public platform::Cloneable<QVLabBossTriggerEnemyTubes, varnel::MonoStateComponent>,
      public QVLabBossTriggerEnemyTubesAuthored {
  public:
    QVLabBossTriggerEnemyTubes() = default;
    QVLabBossTriggerEnemyTubes(const QVLabBossTriggerEnemyTubes& o)
        : Cloneable(o), QVLabBossTriggerEnemyTubesAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
};

}  // namespace qv
