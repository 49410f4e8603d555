#pragma once

#include <vector>

#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv {

class LevelFlowDataSet;

struct ProgressBarElementAuthored {
    platform::Ref<platform::Image> Icon;
    platform::Ref<platform::Image> CompletedIcon;
    platform::Ref<platform::Image> CurrentLvlIcon;
};

// One level marker of the progress bar: plain, completed or current.
class ProgressBarElement : public platform::Cloneable<ProgressBarElement>, public ProgressBarElementAuthored {
  public:
    ProgressBarElement() = default;
    ProgressBarElement(const ProgressBarElement& o) : Cloneable(o), ProgressBarElementAuthored(o) {}

    void CompletedIconEnabled();
    void CurrentLvlIconEnabled();
    void RemapRefs(const platform::RefMap& map) override;
};

struct ProgressionBarHandlerAuthored {
    struct Level {
        bool SpecialLevel = false;
        // Not shown by the bar.
        platform::Ref<platform::Sprite> Icon;
    };
    struct ChunkObject {
        platform::Ref<platform::Sprite> BossIcon;
        std::vector<Level> Levels;
    };

    // The 0-based index of the loaded level.
    varnel::VarField<varnel::intCVK, int> _loadedLevelIndex;
    // In play order.
    std::vector<ChunkObject> AllChunks;
    platform::Ref<platform::SceneObject> _barLayout;
    platform::Ref<platform::SceneObject> _normalLevelBarElementPrefab;
    platform::Ref<platform::SceneObject> _specialLevelBarElementPrefab;
    platform::Ref<platform::SceneObject> _bossIconBarElementPrefab;
};

// Builds, when the game mode greets, the row of level markers of the current chunk of levels,
// ended by the chunk's boss icon; the chunk's last two levels get no marker of their own.
class ProgressionBarHandler
    : public platform::Cloneable<ProgressionBarHandler, varnel::VizizozGameModeBehaviour>,
      public ProgressionBarHandlerAuthored {
  public:
    ProgressionBarHandler() = default;
    ProgressionBarHandler(const ProgressionBarHandler& o) : Cloneable(o), ProgressionBarHandlerAuthored(o) {}

    void OnGameModeGreet(bool wasGreet) override;

  private:
    ProgressBarElement* Add(const platform::Ref<platform::SceneObject>& prefab);

    LevelFlowDataSet* _levelFlowData = nullptr;
    int _currentLevel = 0;
    const ChunkObject* _currentChunk = nullptr;
};

struct EnableProgressBarAuthored {
    platform::Ref<platform::SceneObject> _progressBar;
    float _delay = 0.0f;
};

// Reveals the progress bar shortly after the game mode starts, on ordinary levels only.
class EnableProgressBar : public platform::Cloneable<EnableProgressBar, varnel::VizizozGameModeBehaviour>,
                          public EnableProgressBarAuthored {
  public:
    EnableProgressBar() = default;
    EnableProgressBar(const EnableProgressBar& o) : Cloneable(o), EnableProgressBarAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;

  private:
    platform::Routine Reveal();

    LevelFlowDataSet* _levelFlowData = nullptr;
};

}  // namespace qv
