#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/fields/VarField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/EngineKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"
#include "platform/tweening/Ease.h"

namespace qv {

struct CoinPickUpAuthored {
    bool collectOnEnable = true;
    float MoveToPlayerDelay = 0.5f;
    float PickupRange = 0.0f;
    float _moveDuration = 0.0f;
    platform::Ref<platform::AudioClip> _collectSound;
    platform::Ref<platform::AudioClip> _vacuumSound;
    varnel::VarField<varnel::AudioSourceCVK, platform::Ref<platform::AudioSource>> _audioSource;
    platform::Ref<platform::SceneObject> pickEffect;
    platform::Ref<varnel::EventSignalContainer> _coinCollectedEvent;
    // Kept for authored content; nothing reads them.
    int coinAmount = 4;
    float pickUpDistance = 0.0f;
    float velo = 0.0f;
    platform::Ease easeType = platform::Ease::Unset;
    platform::Ease easeTypeTrigger = platform::Ease::Unset;
    platform::Ref<varnel::ItemKeyProvider> _coinKey;
};

// A coin dropped in the level: it flies to the player, at once or once the player comes in sight and
// range, counts itself on the coin holder and goes back to its pool.
class CoinPickUp : public platform::Cloneable<CoinPickUp, varnel::VizizozGameModeBehaviour>,
                   public CoinPickUpAuthored {
  public:
    CoinPickUp() = default;
    CoinPickUp(const CoinPickUp& o) : Cloneable(o), CoinPickUpAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
    void OnUpdate();

    bool IsCollected() const { return _collected; }
    bool IsBehaviourRunning() const { return _behaviourRunning; }

    // Pick effects still to show; the drop raises it on one of its coins.
    int effectCount = 0;

  protected:
    void OnStart() override;
    void OnRetrievedFromPool() override;
    void OnReturnPool() override;
    void OnValidDestroy() override;

  private:
    void StartBehaviour();
    void StopBehaviour();
    void Unsubscribe();
    platform::Routine Fly(float delay);

    int layer_mask = 0;
    bool _collected = false;
    bool _behaviourRunning = false;
};

}  // namespace qv
