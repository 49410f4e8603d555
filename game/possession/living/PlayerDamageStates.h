#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/character/RodiLivingDataSet.h"
#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/events/EventSignalContainer.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/possession/PlayerCharacterManifest.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/rendering/Renderer.h"
#include "platform/routines/Routine.h"

namespace qv {

// While the player sits in a host, every change of the host's health is written into the player's.
// A kill of the host by the player ends the mirror before the host dies. It follows one host at a
// time, the player's host as it is when a change has been heard.
class PlayerDamagedWhenHostDamagedHandler
    : public platform::Cloneable<PlayerDamagedWhenHostDamagedHandler, varnel::MonoStateComponent> {
  public:
    PlayerDamagedWhenHostDamagedHandler() = default;
    PlayerDamagedWhenHostDamagedHandler(const PlayerDamagedWhenHostDamagedHandler& o) : Cloneable(o) {}

    bool IsRegistered() const { return _registeredHost.Get() != nullptr; }

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnHostHealthChanged(varnel::IMainBehaviour* host, float old, float value);
    void OnBeforeKillHost(varnel::IMainBehaviour* player);
    void OnHostChanged(varnel::IMainBehaviour* player, varnel::IMainBehaviour* old,
                       varnel::IMainBehaviour* host);
    // Moves the subscription to the health of the given host, or ends it.
    void Follow(varnel::IMainBehaviour* host);

    QVPlayerDataSet* _playerCharacterData = nullptr;
    // The host whose health is subscribed to; a destroyed host took its subscription with it.
    platform::InterfaceRef<varnel::IMainBehaviour> _registeredHost;
};

// Entered with a host: the host takes the player's health, cooldown and aiming multipliers.
class PlayerSetOccupyEffectsState
    : public platform::Cloneable<PlayerSetOccupyEffectsState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;

  private:
    QVPlayerDataSet* _playerCharacterData = nullptr;
};

// Every new host receives the player's occupy tag; it is never taken away.
class PlayerOnHostChangeAddRemoveTag
    : public platform::Cloneable<PlayerOnHostChangeAddRemoveTag, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnHostChanged(varnel::IMainBehaviour* player, varnel::IMainBehaviour* old,
                       varnel::IMainBehaviour* host);

    QVPlayerDataSet* _playerCharacterData = nullptr;
};

// A revive request: time runs again, the creature revives, a held host is killed and left.
class PlayerReviveEventListener
    : public platform::Cloneable<PlayerReviveEventListener, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnReviveRequest();

    PlayerEventSignalDataSet* _playerEventSignalData = nullptr;
    QVPlayerDataSet* _playerCharacterData = nullptr;
    varnel::RodiLivingDataSet* _livingData = nullptr;
};

struct HapticEventWhenPlayerDamagedAuthored {
    platform::Ref<varnel::EventSignalContainer> _playerHurtHapticEvent;
};

// Raises the hurt event on every loss of the player's health; gains raise nothing.
class HapticEventWhenPlayerDamaged
    : public platform::Cloneable<HapticEventWhenPlayerDamaged, varnel::MonoStateComponent>,
      public HapticEventWhenPlayerDamagedAuthored {
  public:
    HapticEventWhenPlayerDamaged() = default;
    HapticEventWhenPlayerDamaged(const HapticEventWhenPlayerDamaged& o)
        : Cloneable(o), HapticEventWhenPlayerDamagedAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnHealthChanged(varnel::IMainBehaviour* main, float old, float value);

    varnel::RodiNumericAttributeDataSet* _health = nullptr;
};

// The creature's death: the exhale effect, its particle body stopped, the dead flag and the loss.
class BlobDeadState : public platform::Cloneable<BlobDeadState, varnel::MonoStateComponent> {
  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    QVPlayerDataSet* _playerCharacterData = nullptr;
    varnel::RodiLivingDataSet* _livingData = nullptr;
    PlayerEventSignalDataSet* _playerEventSignalData = nullptr;
};

struct BlobParticleMoverAuthored {
    platform::InterfaceRef<varnel::IMainBehaviour> PlayerMain;
};

// Holds the player's possession record from game-mode start.
class BlobParticleMover : public platform::Cloneable<BlobParticleMover, varnel::VizizozGameModeBehaviour>,
                          public BlobParticleMoverAuthored {
  public:
    BlobParticleMover() = default;
    BlobParticleMover(const BlobParticleMover& o) : Cloneable(o), BlobParticleMoverAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;

    QVPlayerDataSet* PlayerCharacterDataSet = nullptr;
};

struct QVAgentChangeMatOnDamageTakenAuthored {
    platform::Ref<varnel::GenericKey> _healthAttributeKey;
    float _matChangeBackDelay = 0.0f;
    platform::Ref<platform::Material> _skinChangeMaterial;
    std::string _rendererTag = "Skin";
};

// A short flash of the agent's tagged renderers on every loss of health; a loss during the flash
// restarts its wait, and the materials shown before the first flash come back.
class QVAgentChangeMatOnDamageTaken
    : public platform::Cloneable<QVAgentChangeMatOnDamageTaken, varnel::MonoStateComponent>,
      public QVAgentChangeMatOnDamageTakenAuthored {
  public:
    using MaterialList = std::vector<platform::Ref<platform::Material>>;

    QVAgentChangeMatOnDamageTaken() = default;
    QVAgentChangeMatOnDamageTaken(const QVAgentChangeMatOnDamageTaken& o)
        : Cloneable(o), QVAgentChangeMatOnDamageTakenAuthored(o) {}

    platform::Routine ChangeMatEffect();
    void ChangeMat();
    void RefreshDefaultMaterials();

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;

  private:
    void OnHealthChanged(varnel::IMainBehaviour* main, float old, float value);
    void FindRenderers();

    varnel::RodiNumericAttributeDataSet* _healthAttribute = nullptr;
    // By the renderer's handle identity, which no later renderer at its address shares; the entries
    // of renderers that went are dropped when the defaults are read again.
    struct RendererMaterials {
        platform::Ref<platform::Renderer> renderer;
        MaterialList materials;
    };
    std::unordered_map<const void*, RendererMaterials> _defaultMaterials;
    std::unordered_map<const void*, RendererMaterials> _overrideMaterials;
    CharacterDataSet* _characterDataSet = nullptr;
    std::vector<platform::Ref<platform::Renderer>> rendList;
    bool _flashShowing = false;
};

}  // namespace qv
