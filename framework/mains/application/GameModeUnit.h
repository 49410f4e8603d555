#pragma once

#include "framework/mains/application/GameModeMain.h"
#include "framework/mains/units/Unit.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// A unit that follows the game-mode phases. It registers with the game-mode controller when it
// starts and leaves it when it is destroyed.
class GameModeUnit : public platform::Cloneable<GameModeUnit, GameModeMain<Unit>> {
  public:
    void Start() override;

  protected:
    // The unit's destroy hook, then leaves the controller.
    void OnUnitDestroy() override;
    virtual void OnStartAfterRegister() {}
    virtual void OnUnitDestroyAfterUnregister() {}
};

}  // namespace varnel
