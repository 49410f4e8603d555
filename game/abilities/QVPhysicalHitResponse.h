#pragma once

#include "framework/events/InteractionArgs.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/events/RodiEventField.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace qv {

struct QVPhysicalHitResponseAuthored {
    // Authored with the global address.
    varnel::RodiEventField<varnel::MainToMainInteractionArgs> _physicalHitRodiEvent;
    float _enemyDamageMultiplier = 1.0f;
    platform::Ref<varnel::GenericKey> _enemyTag;
    platform::Ref<varnel::GenericKey> _playerTag;
    platform::Ref<varnel::GenericKey> _damageInvulnerableTag;
    // The global asset the ability states raise their hits on.
    platform::Ref<varnel::MainToMainEventSignalContainer> _physicalHitEvent;
};

// The one place of a level where physical hits become damage: the source's current ability damage
// times its power, times the enemy multiplier when the player side hits an enemy. It listens only
// between game-mode start and end.
class QVPhysicalHitResponse
    : public platform::Cloneable<QVPhysicalHitResponse, varnel::VizizozGameModeBehaviour>,
      public QVPhysicalHitResponseAuthored {
  public:
    QVPhysicalHitResponse() = default;
    QVPhysicalHitResponse(const QVPhysicalHitResponse& o) : Cloneable(o), QVPhysicalHitResponseAuthored(o) {}

    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeEnd(bool wasEnded) override;
    void OnPhysicalHit(varnel::MainToMainInteractionArgs args);
    bool IsRegisteredPhysicalHitEvent() const { return _isRegisteredPhysicalHitEvent; }

  protected:
    void OnValidDestroy() override;

  private:
    void Unregister();

    bool _isRegisteredPhysicalHitEvent = false;
};

}  // namespace qv
