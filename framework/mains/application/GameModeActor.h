#pragma once

#include "framework/mains/actors/Actor.h"
#include "framework/mains/application/GameModeEventType.h"
#include "framework/mains/application/GameModeMain.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// An actor that follows the game-mode phases. It registers with the game-mode controller when it
// starts and leaves it when it finishes.
class GameModeActor : public platform::Cloneable<GameModeActor, GameModeMain<Actor>> {
  public:
    void Start() override;
    // The actor's destroy handling, then the finish action once more.
    void OnDestroy() override;

  protected:
    // The actor's finish action, then leaves the controller.
    void FinishAction() override;
    virtual void OnStartAfterRegister() {}
    virtual void OnValidFinishAfterUnregister() {}
};

}  // namespace varnel
