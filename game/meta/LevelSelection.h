#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VariableCreateField.h"
#include "framework/mains/application/ApplicationStates.h"
#include "framework/mains/application/ILevelListConfig.h"
#include "framework/mains/application/VizizozApplicationBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"

namespace qv {

// The ordered level scenes; a position is a level scene index.
class LevelListConfig : public platform::Cloneable<LevelListConfig, platform::DataAsset>,
                        public varnel::ILevelListConfig {
  public:
    const std::string& LevelPath() const { return _levelPath; }
    const std::vector<std::string>& LevelScenes() const { return _levelScenes; }
    void SetLevelScenes(std::vector<std::string> scenes) { _levelScenes = std::move(scenes); }
    int TotalLevelCount() const override { return static_cast<int>(_levelScenes.size()); }
    // An index outside the list is an out-of-range failure.
    std::string GetLevel(int index) const override;
    void InjectLevelsEditor() {
        if (editorOnInjectLevels) editorOnInjectLevels();
    }

    std::function<void()> editorOnInjectLevels;
    std::string _levelPath;
    std::vector<std::string> _levelScenes;
};

struct MainFSMDefaultVBOAuthored {
    varnel::VariableCreateField<varnel::ILevelListConfigCVK, platform::InterfaceRef<varnel::ILevelListConfig>,
                                platform::Ref<LevelListConfig>>
        _levelConfig;
};

// Gives the application machine's blackboard its level list: the declared variable with its
// authored list, installed when the blackboard applies its overrides; a list already there stays.
class MainFSMDefaultVBO : public platform::Cloneable<MainFSMDefaultVBO, varnel::VariableBlackboardOverrider>,
                          public MainFSMDefaultVBOAuthored {
  public:
    MainFSMDefaultVBO() = default;
    MainFSMDefaultVBO(const MainFSMDefaultVBO& o) : Cloneable(o), MainFSMDefaultVBOAuthored(o) {}

    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(varnel::BaseVariableBlackboard& blackboard) override;
};

// The global level variables that the increments move.
struct LevelCounterFields {
    varnel::IntField _currentAttemptCount;
    varnel::IntField _latestCompletedLevelAttemptCount;
    varnel::IntField _latestCompletedLevelIndex;
    varnel::IntField _loadedLevelIndex;
    varnel::IntField _currentLevelIndex;
    varnel::IntField _currentLevelCount;

    void Get(varnel::IVariableBlackboard* blackboard);
    // The default increment over a list of `levelCount` scenes: the next index wraps into the list
    // (left as it is for an empty list) while the level number keeps growing.
    void DefaultIncrement(int levelCount);
    // Steps 3 and 4 of every increment, from the level index `next`.
    void Advance(int next);
};

struct CustomLevelIncrementStateAuthored {
    platform::Ref<varnel::EventSignalContainer> _levelIncrementRequest;
    platform::Ref<varnel::EventSignalContainer> _levelIncrementCompletedEvent;
    platform::Ref<varnel::EventSignalContainer> _levelChangeDelegate;
    varnel::LevelListField _levelListConfig;
    LevelCounterFields _counters;
};

// Runs the default increment on request while entered, unless a change delegate takes it.
class CustomLevelIncrementState
    : public platform::Cloneable<CustomLevelIncrementState, varnel::MonoStateComponent>,
      public CustomLevelIncrementStateAuthored {
  public:
    CustomLevelIncrementState() = default;
    CustomLevelIncrementState(const CustomLevelIncrementState& o)
        : Cloneable(o), CustomLevelIncrementStateAuthored(o) {}

    bool HasLevelChangeDelegate() const { return static_cast<bool>(_levelChangeDelegate); }
    void OnLevelIncrementRequest();

  protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;
};

struct DefaultLevelIncrementSABAuthored {
    LevelCounterFields _counters;
    platform::Ref<LevelListConfig> _levelListConfig;
    platform::Ref<varnel::EventSignalContainer> _overrideLevelIncrementEvent;
};

// From application prepare on, runs the default increment at each override event.
class DefaultLevelIncrementSAB
    : public platform::Cloneable<DefaultLevelIncrementSAB, varnel::VizizozApplicationBehaviour>,
      public DefaultLevelIncrementSABAuthored {
  public:
    DefaultLevelIncrementSAB() = default;
    DefaultLevelIncrementSAB(const DefaultLevelIncrementSAB& o)
        : Cloneable(o), DefaultLevelIncrementSABAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnOverrideLevelIncrement();
};

struct RandomIfOutOfLevelsLevelIncrementSABAuthored {
    varnel::GenericKeyField _outcome;
    platform::Ref<varnel::GenericKey> _winKey;
    LevelCounterFields _counters;
    platform::Ref<LevelListConfig> _levelListConfig;
    platform::Ref<varnel::EventSignalContainer> _overrideLevelIncrementEvent;
};

// After a win, the next level in order, or a random level once the list is used up; a loss
// changes nothing, so the level is played again.
class RandomIfOutOfLevelsLevelIncrementSAB
    : public platform::Cloneable<RandomIfOutOfLevelsLevelIncrementSAB, varnel::VizizozApplicationBehaviour>,
      public RandomIfOutOfLevelsLevelIncrementSABAuthored {
  public:
    RandomIfOutOfLevelsLevelIncrementSAB() = default;
    RandomIfOutOfLevelsLevelIncrementSAB(const RandomIfOutOfLevelsLevelIncrementSAB& o)
        : Cloneable(o), RandomIfOutOfLevelsLevelIncrementSABAuthored(o) {}

    void OnApplicationPrepare(bool wasPrepared) override;
    void OnOverrideLevelIncrement();
};

struct DebugLevelLoaderAuthored {
    platform::Ref<LevelListConfig> _levelListConfig;
    platform::Ref<varnel::EventSignalContainer> _finalizeGameMode;
    platform::Ref<varnel::EventSignalContainer> _stopGameMode;
    platform::Ref<varnel::EventSignalContainer> _endGameMode;
    platform::Ref<varnel::EventSignalContainer> _preparedMain;
    varnel::BoolField _isGameModeRunning;
    varnel::BoolField _isGameModePrepared;
    varnel::IntField _loadedLevelIndex;
    varnel::IntField _currentLevelIndex;
    varnel::IntField _currentLevelCount;
};

// Sets the next level for the meta-game's level-end flow, and offers the same on the
// debug-options panel in developer builds.
class DebugLevelLoader : public platform::Cloneable<DebugLevelLoader>, public DebugLevelLoaderAuthored {
  public:
    static constexpr const char* kPanelName = "Levels";

    // The panel's face of the loader: numbers from 1, handed on as 0-based indexes.
    struct Options {
        int Level = 0;
        int coinLevel = 0;
        std::function<void(int)> onOptionSetLevel;
        std::function<void(int)> onOptionSetCoinLevel;
        void SetLevel() {
            if (onOptionSetLevel) onOptionSetLevel(Level - 1);
        }
        void SetCoinLevel() {
            if (onOptionSetCoinLevel) onOptionSetCoinLevel(coinLevel - 1);
        }
    };

    DebugLevelLoader() = default;
    DebugLevelLoader(const DebugLevelLoader& o) : Cloneable(o), DebugLevelLoaderAuthored(o) {}

    void Start() override;
    void OnDestroy() override;
    void OnPrepared();
    void SetLevel(int index);
    void SetCoinLevel(int index);
    Options& LevelOptions() { return _options; }

  private:
    void EnsureResolved();
    void Write(int loadedLevelIndex, int index);

    Options _options;
    bool _resolved = false;
};

}  // namespace qv
