#pragma once

#include "framework/mains/actors/Actor.h"
#include "platform/objects/Cloneable.h"

namespace varnel::testing {

// The smallest concrete actor: no pools, Begin and Stop only flip its running flag.
class StillActor : public platform::Cloneable<StillActor, Actor> {
  public:
    IScriptableObjectPool* SOPool() override { return nullptr; }
    IGameObjectPoolKeeper* GOPool() override { return nullptr; }
};

}  // namespace varnel::testing
