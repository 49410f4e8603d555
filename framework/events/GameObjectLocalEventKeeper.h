#pragma once

#include "framework/events/LocalEventKeeper.h"
#include "framework/events/NamedEventSignals.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Local events whose argument is a scene object.
class GameObjectLocalEventKeeper
    : public platform::Cloneable<
          GameObjectLocalEventKeeper,
          LocalEventKeeperOf<platform::SceneObject*, GameObjectEventSignal, GameObjectEventSignalContainer>> {
};

}  // namespace varnel
