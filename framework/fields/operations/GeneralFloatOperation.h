#pragma once

#include <memory>

#include "framework/fields/FieldLines.h"
#include "framework/fields/operations/FloatOperation.h"
#include "platform/core/Ref.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// A pooled operation that makes one effect's changes to a float variable: once, every frame for a
// time, or every frame until withdrawn, keeping the net change so that a withdrawal can undo it.
class GeneralFloatOperation : public IFloatOperation {
  public:
    void CheckoutStart() override;
    void OnReapply() override;
    void Update() override;
    // One change, by Type.
    virtual void Modify();
    void CheckoutExit() override;

    void Return(std::unique_ptr<IFloatOperation> self) override;
    FinishEvent& onFinish() override { return _onFinish; }
    const platform::LifetimeToken& Lifetime() const override { return _lifetime; }

    // The duration variable's value, else the default; read anew every frame.
    float Duration() const;

    // Configured by the effect that starts the operation.
    platform::Ref<platform::SceneObject> Applier;
    GeneralFloatOperationEffect* Effect = nullptr;
    // Identity of the object the operator keeps the operation for beside applier and effect; 0: any.
    int64_t TargetIdentity = 0;
    bool IsTransfer = false;
    FloatOperationMode Mode = FloatOperationMode::Persistent;
    FloatOperationType Type = FloatOperationType::Set;
    bool ReapplyResetsDuration = true;
    bool ClearOnRemove = true;
    // Nothing sets it: every change is made per frame.
    bool ApplyPerSecond = false;
    HeldVariable<float> DurationVariable;
    float DefaultDuration = 0.0f;
    HeldVariable<float> ModifierVariable;
    float DefaultModifier = 0.0f;
    HeldVariable<float> ModifiedVariable;
    HeldVariable<float> TransferModifiedVariable;
    float DefaultAux = 0.0f;
    HeldVariable<float> AuxVariable;

    // Run-time counters.
    float ElapsedTime = 0.0f;
    float TotalModification = 0.0f;
    bool IsFinished = false;

  private:
    void Finish();

    FinishEvent _onFinish;
    platform::LifetimeToken _lifetime;
};

}  // namespace varnel
