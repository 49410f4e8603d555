#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/LifetimeToken.h"

namespace platform {
class SceneObject;
}

namespace varnel {

class GeneralFloatOperationEffect;

// What one change does to the modified variable; M is the modifier, A the auxiliary operand.
enum class FloatOperationType : int32_t {
    Set = 0,                  // becomes M
    Add = 1,                  // + M
    Divide = 2,               // / M
    Multiply = 3,             // * M
    Subtract = 4,             // - M
    AuxDivideAdd = 5,         // + A / M
    AuxDivideSubtract = 6,    // - A / M
    AuxMultiplyAdd = 7,       // + A * M
    AuxMultiplySubtract = 8,  // - A * M
};

// When the change is made.
enum class FloatOperationMode : int32_t {
    Persistent = 0,  // every frame until the effect is withdrawn
    Duration = 1,    // every frame until the duration has passed
    Instant = 2,     // once, when the operation starts
};

// A running float operation as its operator component drives it.
class IFloatOperation {
  public:
    // The applier, the effect and the identity of the object the operation is kept for (0: any).
    using FinishEvent = platform::Event<platform::SceneObject*, GeneralFloatOperationEffect*, int64_t>;

    virtual ~IFloatOperation() = default;
    virtual void CheckoutStart() = 0;
    virtual void CheckoutExit() = 0;
    virtual void Update() = 0;
    // Hands the operation, owned by the caller until now, back to its pool.
    virtual void Return(std::unique_ptr<IFloatOperation> self) = 0;
    virtual void OnReapply() = 0;
    // Raised once when the operation finishes by itself, with its applier, effect and target.
    virtual FinishEvent& onFinish() = 0;
    // Watched by the operator's update listener bound to the operation.
    virtual const platform::LifetimeToken& Lifetime() const = 0;
};

}  // namespace varnel
