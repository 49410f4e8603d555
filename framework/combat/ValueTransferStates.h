#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/detection/DetectionKeys.h"
#include "framework/fields/FieldLines.h"
#include "framework/states/MonoStateComponent.h"
#include "framework/variables/EngineKeys.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace platform {
class Collider;
}

namespace varnel {

class CollisionDetector;
class TagContainer;
class TriggerDetector;
struct CollisionEventArgs;

// What a modify state does to its float with the modifier.
enum class FloatModifyOperation : int32_t { Multiply = 0, Divide = 1, Subtract = 2, Add = 3 };

// The value after the operation; a division by 0 keeps the value and answers false.
bool ApplyFloatModify(FloatModifyOperation operation, float value, float modifier, float& result);

struct TransferFloatVariableAuthored {
    platform::Ref<floatCVK> _transferRateCVK;
    // Names the actor's pool and the target's pool alike.
    platform::Ref<floatCVK> _transferPoolCVK;
    platform::Ref<floatCVK> _sourceMinimumPoolCVK;
    platform::Ref<floatCVK> _sourceMaximumPoolCVK;
    std::string _criticalTag;
    std::string _restoreTag;
    std::string _leachingTag;
    platform::Ref<TransformCVK> _currentTargetCVK;
};

// Moves a float pool between the actor and the target resolved on entry, every update while entered:
// the target's tags say whether the actor gives, takes (or both) and whether at double rate.
class TransferFloatVariable final : public platform::Cloneable<TransferFloatVariable, MonoStateComponent>,
                                    public TransferFloatVariableAuthored {
  public:
    TransferFloatVariable() = default;
    TransferFloatVariable(const TransferFloatVariable& o) : Cloneable(o), TransferFloatVariableAuthored(o) {}

    bool IsTransferring() const { return static_cast<bool>(_current); }

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();
    // The actor gives `amount` to the target, never past its minimum, and loses what the target gained.
    void Give(float amount);
    // The actor takes `amount` from the target, never past its maximum, and gains what the target lost.
    void Take(float amount);

    bool _appliesSourceMinimumCheck = false;
    bool _appliesSourceMaximumCheck = false;
    platform::Ref<TagContainer> _tagContainer;
    platform::InterfaceRef<IActor> _current;
    platform::InterfaceRef<IVariableBlackboard> _targetBlackboard;
};

struct SelfFloatModifyUpdateStateAuthored {
    platform::Ref<floatCVK> _modifiedValueCVK;
    float _defaultModifyRate = 0.0f;
    platform::Ref<floatCVK> _modifyRateCVK;
    FloatModifyOperation _operation = FloatModifyOperation::Multiply;
    bool _isPerSecond = true;
};

// Changes a float of its blackboard every frame by a rate. Per second, adding and subtracting scale
// the rate by the frame time and multiplying and dividing raise it to the frame time, so the change
// over a second does not depend on the frame rate; a zero divisor or a negative per-second factor
// keeps the value, with one error per entry.
class SelfFloatModifyUpdateState final
    : public platform::Cloneable<SelfFloatModifyUpdateState, MonoStateComponent>,
      public SelfFloatModifyUpdateStateAuthored {
  public:
    using Operation = FloatModifyOperation;

    SelfFloatModifyUpdateState() = default;
    SelfFloatModifyUpdateState(const SelfFloatModifyUpdateState& o)
        : Cloneable(o), SelfFloatModifyUpdateStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnUpdate();

    HeldVariable<float> _modifiedValue;
    HeldVariable<float> _modifyRate;
    bool _hasModifyRate = false;
    bool _reportedInvalid = false;
};

struct TriggerFloatModifyStateAuthored {
    platform::Ref<TriggerDetector> _triggerDetector;
    // The engine tag an entering collider must carry.
    std::string _triggerTag;
    bool _requireExtraTagOnActor = false;
    std::string _extraTag;
    std::vector<std::string> _extraTags;
    // Looked up in the entering actor's blackboard.
    platform::Ref<floatCVK> _modifiedValueCVK;
    platform::Ref<floatCVK> _modifierValueCVK;
    float _defaultModifierValue = 0.0f;
    FloatModifyOperation _operation = FloatModifyOperation::Add;
};

// Changes a float of each actor whose collider enters the trigger while the state is entered, once
// per actor and entry.
class TriggerFloatModifyState final : public platform::Cloneable<TriggerFloatModifyState, MonoStateComponent>,
                                      public TriggerFloatModifyStateAuthored {
  public:
    using Operation = FloatModifyOperation;

    TriggerFloatModifyState() = default;
    TriggerFloatModifyState(const TriggerFloatModifyState& o)
        : Cloneable(o), TriggerFloatModifyStateAuthored(o) {}

    void RemapRefs(const platform::RefMap& map) override;

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;

  private:
    void OnEnter(platform::Collider& collider);
    bool HasExtraTag(IActor& actor) const;

    platform::Ref<TriggerDetector> _subscribed;
    std::vector<platform::InterfaceRef<IActor>> _effectedActors;
    bool _reportedDivisor = false;
};

// Listens to the collision enters of the detector held by a variable while the state is entered.
class CollisionEnterState : public MonoStateComponent {
  protected:
    CollisionEnterState() = default;
    CollisionEnterState(const CollisionEnterState& o) : MonoStateComponent(o) {}

    void Listen(const CollisionDetectorCVK* key);
    void StopListening();
    virtual void OnCollision(const CollisionEventArgs& args) = 0;

  private:
    void OnCollisionEnter(const CollisionEventArgs& args) { OnCollision(args); }
    platform::Ref<CollisionDetector> _collisionDetector;
};

struct OnCollisionEnterAddFloatValueAuthored {
    platform::Ref<CollisionDetectorCVK> _collisionDetectorCVK;
    platform::Ref<floatCVK> _addedFloatCVK;
    float _value = 0.0f;
    bool _requireTagContainer = false;
    std::string _requiredTag;
};

// Adds a value to a float of every actor that collides with the detector.
class OnCollisionEnterAddFloatValue final
    : public platform::Cloneable<OnCollisionEnterAddFloatValue, CollisionEnterState>,
      public OnCollisionEnterAddFloatValueAuthored {
  public:
    OnCollisionEnterAddFloatValue() = default;
    OnCollisionEnterAddFloatValue(const OnCollisionEnterAddFloatValue& o)
        : Cloneable(o), OnCollisionEnterAddFloatValueAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnCollision(const CollisionEventArgs& args) override;
};

struct OnCollisionEnterSetBoolValueStateAuthored {
    platform::Ref<CollisionDetectorCVK> _collisionDetectorCVK;
    platform::Ref<boolCVK> _booleanCVK;
};

// Sets a flag on every collision with the detector.
class OnCollisionEnterSetBoolValueState final
    : public platform::Cloneable<OnCollisionEnterSetBoolValueState, CollisionEnterState>,
      public OnCollisionEnterSetBoolValueStateAuthored {
  public:
    OnCollisionEnterSetBoolValueState() = default;
    OnCollisionEnterSetBoolValueState(const OnCollisionEnterSetBoolValueState& o)
        : Cloneable(o), OnCollisionEnterSetBoolValueStateAuthored(o) {}

  protected:
    void OnActorEnter() override;
    void OnActorExit() override;
    void OnCollision(const CollisionEventArgs& args) override;

  private:
    HeldVariable<bool> _boolean;
};

}  // namespace varnel
