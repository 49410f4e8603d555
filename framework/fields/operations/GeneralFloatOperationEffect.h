#pragma once

#include <span>

#include "framework/fields/operations/FloatOperation.h"
#include "framework/fields/operations/FloatOperationEffect.h"
#include "framework/variables/FloatCVK.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

class GeneralFloatOperation;

struct GeneralFloatOperationEffectAuthored {
    FloatOperationMode Mode = FloatOperationMode::Persistent;
    FloatOperationType Type = FloatOperationType::Set;
    bool IsTransfer = false;
    bool ReapplyResetsDuration = true;
    bool ClearOnRemove = true;
    // Looked up in the modifier actor's blackboard.
    platform::Ref<floatCVK> ModifierCVK;
    float DefaultModifier = 0.0f;
    // Looked up in the modified actor's blackboard; required.
    platform::Ref<floatCVK> ModifiedCVK;
    // Looked up in the transfer actor's blackboard.
    platform::Ref<floatCVK> TransferModifiedCVK;
    // Seconds, looked up in the duration actor's blackboard.
    platform::Ref<floatCVK> DurationCVK;
    float DefaultDuration = 0.0f;
    // Looked up in the modifier actor's blackboard as well.
    platform::Ref<floatCVK> AuxCVK;
    float DefaultAux = 0.0f;
    bool ShowDebug = false;
};

// The float-operation effect: set, add, subtract, multiply or divide one float variable once, for
// a time or until withdrawn, optionally mirrored onto a transfer variable and undone on withdrawal.
class GeneralFloatOperationEffect
    : public platform::Cloneable<GeneralFloatOperationEffect, FloatOperationEffect>,
      public GeneralFloatOperationEffectAuthored {
  public:
    GeneralFloatOperationEffect() = default;
    GeneralFloatOperationEffect(const GeneralFloatOperationEffect& other)
        : Cloneable(other), GeneralFloatOperationEffectAuthored(other) {}

    // `actorParams` positions 0 to 3 override the duration, modifier, modified and transfer actors.
    void ApplyEffect(platform::SceneObject* applier, FloatVariableOperatorComponent& floatOperator,
                     IActor* fallbackApplierActor, IActor* fallbackAppliedActor,
                     std::span<IActor* const> actorParams = {}) override {
        ApplyEffectFor(nullptr, applier, floatOperator, fallbackApplierActor, fallbackAppliedActor,
                       actorParams);
    }
    // The same, with the operation kept for the target beside applier and effect: a running one is
    // re-applied only when it was started for this target.
    void ApplyEffectFor(const platform::Object* target, platform::SceneObject* applier,
                        FloatVariableOperatorComponent& floatOperator, IActor* fallbackApplierActor,
                        IActor* fallbackAppliedActor, std::span<IActor* const> actorParams = {});
    // Withdraws the operation this effect runs for the applier (and target); quiet when there is none.
    void StopEffect(platform::SceneObject* applier, FloatVariableOperatorComponent& floatVariableOperator,
                    const platform::Object* target = nullptr);

    bool isTransfer() const { return IsTransfer; }
    bool IsRequireAUX() const {
        return Type >= FloatOperationType::AuxDivideAdd && Type <= FloatOperationType::AuxMultiplySubtract;
    }
    bool IsRequireDuration() const { return Mode == FloatOperationMode::Duration; }

    // Working actors of one ApplyEffect call.
    IActor* DurationActor = nullptr;
    IActor* ModifierActor = nullptr;
    IActor* ModifiedActor = nullptr;
    IActor* TransferActor = nullptr;
};

}  // namespace varnel
