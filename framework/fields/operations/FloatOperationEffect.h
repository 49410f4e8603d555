#pragma once

#include <span>

#include "platform/objects/DataAsset.h"

namespace platform {
class SceneObject;
}

namespace varnel {

class FloatVariableOperatorComponent;
class IActor;

// A data asset that changes one float variable of an actor in a fixed way; applying it starts an
// operation on the actor's operator component, which keys its table by this base.
class FloatOperationEffect : public platform::DataAsset {
  public:
    virtual void ApplyEffect(platform::SceneObject* applier, FloatVariableOperatorComponent& floatOperator,
                             IActor* fallbackApplierActor, IActor* fallbackAppliedActor,
                             std::span<IActor* const> actorParams = {}) = 0;

  protected:
    FloatOperationEffect() = default;
    FloatOperationEffect(const FloatOperationEffect&) = default;
};

}  // namespace varnel
