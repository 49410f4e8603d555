#pragma once

#include <vector>

#include "framework/events/EventSignalContainer.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/LayerMask.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"

namespace qv {

struct BossLevelEnemySpawnerAuthored {
    platform::Ref<platform::Template> EnemyAgent;
    platform::Ref<platform::Template> SpawnFX;
    // Layers that block the spawn ray.
    platform::LayerMask layer_mask;
};

// While entered, a death that leaves no free normal enemy brings a new one near the player, behind
// it as seen from the boss.
class BossLevelEnemySpawner final
    : public platform::Cloneable<BossLevelEnemySpawner, varnel::MonoStateComponent>,
      public BossLevelEnemySpawnerAuthored {
  public:
    static constexpr float kSpawnDistance = 4.2f;

    BossLevelEnemySpawner() = default;
    BossLevelEnemySpawner(const BossLevelEnemySpawner& o) : Cloneable(o), BossLevelEnemySpawnerAuthored(o) {}

    void OnAgentDied(varnel::IMainBehaviour* killed);
    void InstantiateEnemy();
    // Where the next enemy would appear.
    static platform::Vector3 SpawnPoint(platform::Vector3 boss, platform::Vector3 player,
                                        platform::LayerMask blockers);

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
};

struct QVLevelFlowFindAllBossSpawnersAndEnterAuthored {
    // The main tag the boss receives when it kneels, beaten.
    platform::Ref<varnel::GenericKey> _bossKneelTag;
};

// Runs every spawner of the scene from its entry until the boss kneels or it is left.
class QVLevelFlowFindAllBossSpawnersAndEnter final
    : public platform::Cloneable<QVLevelFlowFindAllBossSpawnersAndEnter, varnel::MonoStateComponent>,
      public QVLevelFlowFindAllBossSpawnersAndEnterAuthored {
  public:
    static constexpr const char* kEnterLine =
        "QVLevelFlow: Finding all boss level enemy spawners then entering to them.";

    QVLevelFlowFindAllBossSpawnersAndEnter() = default;
    QVLevelFlowFindAllBossSpawnersAndEnter(const QVLevelFlowFindAllBossSpawnersAndEnter& o)
        : Cloneable(o), QVLevelFlowFindAllBossSpawnersAndEnterAuthored(o) {}

    void OnTagAddedToBoss(varnel::MainBehaviour& boss, const std::string& tag);
    bool IsSpawnsEnabled() const { return _isSpawnsEnabled; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void LeaveSpawners();

    std::vector<platform::Ref<BossLevelEnemySpawner>> _enemySpawners;
    bool _isSpawnsEnabled = true;
    platform::Ref<varnel::MainBehaviour> _boss;
};

struct BossLevelTutorialAuthored {
    platform::Ref<varnel::EventSignalContainer> OnInhaleEvent;
    platform::Ref<varnel::EventSignalContainer> OnExhaleEvent;
    platform::Ref<platform::SceneObject> Hand;
};

// A hand that points at what the player should inhale: the boss once inside a host, the last living
// target after leaving one.
class BossLevelTutorial final
    : public platform::Cloneable<BossLevelTutorial, varnel::VizizozGameModeBehaviour>,
      public BossLevelTutorialAuthored {
  public:
    BossLevelTutorial() = default;
    BossLevelTutorial(const BossLevelTutorial& o) : Cloneable(o), BossLevelTutorialAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    void Update() override;
    void OnInhale();
    void OnExhale();
    platform::SceneObject* Followed() const { return _currentHandObject.Get(); }

  protected:
    void OnValidDestroy() override;

  private:
    void Listen(bool on);

    platform::Ref<platform::SceneObject> _currentHandObject;
    platform::Vector3 _currentOffset;
};

struct EnableOnGroupBossDiedAuthored {
    platform::Ref<varnel::GenericKey> _groupBossLevelTag;
    // Shown after the group boss dies.
    platform::Ref<platform::SceneObject> _gameObject;
};

// On a group-boss level the boss's death shows a reward object, then an interstitial ad.
class EnableOnGroupBossDied final
    : public platform::Cloneable<EnableOnGroupBossDied, varnel::VizizozGameModeBehaviour>,
      public EnableOnGroupBossDiedAuthored {
  public:
    static constexpr const char* kPlacement = "game_win";

    EnableOnGroupBossDied() = default;
    EnableOnGroupBossDied(const EnableOnGroupBossDied& o) : Cloneable(o), EnableOnGroupBossDiedAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
    void OnGroupBossIsDeadChanged(varnel::IMainBehaviour* main, bool old, bool now);

  private:
    bool IsGroupBossLevel() const;
    void Listen(bool on);

    platform::InterfaceRef<varnel::IMainBehaviour> _boss;
};

}  // namespace qv
