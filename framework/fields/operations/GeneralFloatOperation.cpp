/*
 * Makes the changes of one effect and remembers their net amount. CheckoutStart resets the
 * counters and, for an instant operation, does all the work at once; otherwise Update calls Modify
 * frame by frame. Modify adds what it changed to TotalModification, which CheckoutExit takes back
 * on withdrawal. Finish raises the event by which the operator drops the operation without an
 * undo, and Return then lets go of the variables and pools the object.
 */
#include "framework/fields/operations/GeneralFloatOperation.h"

#include "framework/fields/operations/GeneralFloatOperationPool.h"
#include "framework/variables/IVariable.h"
#include "platform/core/Errors.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {
// Read on each call, so a held variable that changes during the run takes effect with the next
// change made.
float ValueOr(const HeldVariable<float>& variable, float fallback) {
    return variable.Get() ? variable.Get()->Value() : fallback;
}
// Divide and Multiply never change the transfer variable, so their undo leaves it alone too.
bool MovesTransfer(FloatOperationType type) {
    return type != FloatOperationType::Divide && type != FloatOperationType::Multiply;
}
}  // namespace

void GeneralFloatOperation::CheckoutStart() {
    // The object may come from the pool with the counters of an earlier run, which would end it
    // early or make its undo too large.
    IsFinished = false;
    ElapsedTime = 0.0f;
    TotalModification = 0.0f;
    if (Mode != FloatOperationMode::Instant) return;
    Modify();
    Finish();
}

void GeneralFloatOperation::OnReapply() {
    // Only the time starts over. TotalModification is kept, so a later withdrawal also undoes the
    // changes made before the reapply.
    if (ReapplyResetsDuration) ElapsedTime = 0.0f;
}

void GeneralFloatOperation::Update() {
    // A finished operation can remain a listener until the dispatch is over, and must make no
    // further change.
    if (IsFinished) return;
    Modify();
    if (Mode != FloatOperationMode::Duration) return;
    // Time is counted after the change, so even a duration of 0 gives one change. With a duration
    // of 1 and frames of 0.4 the elapsed time runs 0.4, 0.8, 1.2, which makes three changes.
    ElapsedTime += platform::Time::DeltaTime();
    if (ElapsedTime >= Duration() && !IsFinished) Finish();
}

// The modified variable is written before the transfer variable is read. Divisions are not
// guarded: a zero modifier divides as floats do.
void GeneralFloatOperation::Modify() {
    IVariable<float>* modified = ModifiedVariable.Get();
    if (!modified) return;
    float m = ValueOr(ModifierVariable, DefaultModifier);
    const float a = ValueOr(AuxVariable, DefaultAux);
    if (ApplyPerSecond) m *= platform::Time::DeltaTime();
    const float v = modified->Value();
    float change;  // what goes into the total; the transfer variable takes it with the other sign
    switch (Type) {
        case FloatOperationType::Set:
            // With the variable at 10 and a modifier of 4 the change is -6; the next frame adds 0
            // if nothing else wrote to it, and the undo gives 4 + 6 = 10.
            change = m - v;
            break;
        case FloatOperationType::Add:
            change = m;
            break;
        case FloatOperationType::Divide:
            // The result is booked as a difference so that the undo can subtract it: 10 / 4 = 2.5
            // is a change of -7.5.
            change = v / m - v;
            break;
        case FloatOperationType::Multiply:
            change = m * v - v;
            break;
        case FloatOperationType::Subtract:
            change = -m;
            break;
        case FloatOperationType::AuxDivideAdd:
            change = a / m;
            break;
        case FloatOperationType::AuxDivideSubtract:
            change = -(a / m);
            break;
        case FloatOperationType::AuxMultiplyAdd:
            change = a * m;
            break;
        case FloatOperationType::AuxMultiplySubtract:
            change = -(a * m);
            break;
        default:
            return;
    }
    TotalModification += change;
    // Set, Divide and Multiply write their result directly, because v + (m - v) can differ from m
    // through float rounding.
    switch (Type) {
        case FloatOperationType::Set:
            modified->SetValue(m);
            break;
        case FloatOperationType::Divide:
            modified->SetValue(v / m);
            break;
        case FloatOperationType::Multiply:
            modified->SetValue(m * v);
            break;
        default:
            modified->SetValue(v + change);
            break;
    }
    // A transfer whose variable is missing skips its leg.
    IVariable<float>* transfer = TransferModifiedVariable.Get();
    // Subtracting 3 from the modified variable is a change of -3, so the transfer variable gains
    // 3.
    if (IsTransfer && transfer && MovesTransfer(Type)) transfer->SetValue(transfer->Value() - change);
}

void GeneralFloatOperation::CheckoutExit() {
    if (!ClearOnRemove) return;
    // The total is subtracted instead of restoring a saved value, so changes by others survive.
    // From 10, three additions of 2 and a foreign 5 give 21, and the undo leaves 15.
    if (IVariable<float>* modified = ModifiedVariable.Get())
        modified->SetValue(modified->Value() - TotalModification);
    IVariable<float>* transfer = TransferModifiedVariable.Get();
    if (IsTransfer && transfer && MovesTransfer(Type))
        transfer->SetValue(transfer->Value() + TotalModification);
}

void GeneralFloatOperation::Return(std::unique_ptr<IFloatOperation> self) {
    // The check also secures the cast below, since the pointer is then known to hold this very
    // object.
    if (self.get() != this) throw platform::ArgumentError("An operation returns only itself to its pool");
    std::unique_ptr<GeneralFloatOperation> operation(static_cast<GeneralFloatOperation*>(self.release()));
    // The variables are let go so that a pooled operation keeps no blackboard's variable alive.
    for (HeldVariable<float>* held :
         {&operation->DurationVariable, &operation->ModifierVariable, &operation->ModifiedVariable,
          &operation->TransferModifiedVariable, &operation->AuxVariable})
        held->Set(nullptr);
    GeneralFloatOperationPool::Return(std::move(operation));
}

float GeneralFloatOperation::Duration() const { return ValueOr(DurationVariable, DefaultDuration); }

void GeneralFloatOperation::Finish() {
    // Set before the event, so that whatever the listeners set off already finds the operation
    // finished.
    IsFinished = true;
    _onFinish.Raise(Applier.Get(), Effect, TargetIdentity);
}

}  // namespace varnel
