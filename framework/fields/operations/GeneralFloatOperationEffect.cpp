/*
 * Turns an effect asset into a running operation on an operator component. ApplyEffectFor settles
 * which actors supply the variables, looks these up, fills a pooled operation and hands it over;
 * if the same applier, effect and target already have one, that one is reapplied instead. Settings
 * and defaults are copied at the start, so later edits to the asset do not reach a running
 * operation, while the variables it holds are read as it runs. StopEffect withdraws the operation
 * under the same three keys.
 */
#include "framework/fields/operations/GeneralFloatOperationEffect.h"

#include <memory>
#include <string>

#include "framework/fields/operations/FloatVariableOperatorComponent.h"
#include "framework/fields/operations/GeneralFloatOperationPool.h"
#include "framework/mains/IActor.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {
// The variable of `key` in the actor's blackboard; none for no key, no actor or a missing key.
IVariable<float>* Lookup(const platform::Ref<floatCVK>& key, IActor* actor) {
    IVariable<float>* variable = nullptr;
    if (key && actor) key->TryGet(actor->VariableBlackboard(), variable);
    return variable;
}
}  // namespace

void GeneralFloatOperationEffect::ApplyEffectFor(const platform::Object* target,
                                                 platform::SceneObject* applier,
                                                 FloatVariableOperatorComponent& floatOperator,
                                                 IActor* fallbackApplierActor, IActor* fallbackAppliedActor,
                                                 std::span<IActor* const> actorParams) {
    // Without overrides, duration, modifier and transfer variables come from the applier's side
    // and the modified variable from the other actor.
    DurationActor = ModifierActor = TransferActor = fallbackApplierActor;
    ModifiedActor = fallbackAppliedActor;
    // The order here is the order of actorParams: duration, modifier, modified, transfer. Two
    // entries replace the first two and leave the others at their fallbacks, entries past the
    // fourth are ignored, and a null entry does replace its fallback.
    IActor** overridden[] = {&DurationActor, &ModifierActor, &ModifiedActor, &TransferActor};
    for (size_t i = 0; i < actorParams.size() && i < std::size(overridden); ++i)
        *overridden[i] = actorParams[i];
    // The working actors are read during this call only; none is kept past it.
    struct ClearActors {
        GeneralFloatOperationEffect& effect;
        // Runs on every way out, including the early returns below and an exception.
        ~ClearActors() {
            effect.DurationActor = effect.ModifierActor = effect.ModifiedActor = effect.TransferActor =
                nullptr;
        }
    } clear{*this};

    // Tested before any lookup: a running operation keeps the variables it started with, even when
    // this call names other actors.
    if (floatOperator.HasFloatOperation(applier, this, target)) {
        floatOperator.GetOperation(applier, this, target).OnReapply();
        return;
    }
    IVariable<float>* modified = Lookup(ModifiedCVK, ModifiedActor);
    // Without a variable to modify nothing is started; leaving before the retrieval means no
    // operation has to go back to the pool.
    if (!modified) return;

    std::unique_ptr<GeneralFloatOperation> operation = GeneralFloatOperationPool::Retrieve();
    // A transfer needs an actor. If the actor lacks the variable, the flag stays set and the
    // operation skips that leg when it runs.
    operation->IsTransfer = IsTransfer && TransferActor;
    operation->Mode = Mode;
    operation->Type = Type;
    operation->ReapplyResetsDuration = ReapplyResetsDuration;
    operation->ClearOnRemove = ClearOnRemove;
    // A failed lookup stores null, which makes the operation use the default copied beside it.
    operation->DurationVariable.Set(Lookup(DurationCVK, DurationActor));
    operation->DefaultDuration = DefaultDuration;
    operation->ModifierVariable.Set(Lookup(ModifierCVK, ModifierActor));
    operation->DefaultModifier = DefaultModifier;
    // The auxiliary operand has no actor of its own and is looked up on the modifier's.
    operation->AuxVariable.Set(Lookup(AuxCVK, ModifierActor));
    operation->DefaultAux = DefaultAux;
    operation->ModifiedVariable.Set(modified);
    operation->TransferModifiedVariable.Set(operation->IsTransfer ? Lookup(TransferModifiedCVK, TransferActor)
                                                                  : nullptr);
    operation->Applier = applier;
    operation->Effect = this;
    // Must be the identity the operator derives from the same target, since the finish event
    // carries it back to find the table entry.
    operation->TargetIdentity = target ? target->GetInstanceID() : 0;

    if (ShowDebug) {
        // Actor and key are both non-null here, as the lookup of the modified variable succeeded
        // with them.
        platform::SceneObject* modifiedObject = ModifiedActor->GetSceneObject();
        platform::Log::Message("Applying effect, " + Name() + ", Modified Actor = " +
                               (modifiedObject ? modifiedObject->Name() : std::string()) +
                               ", Modified CVK = " + ModifiedCVK->ToString());
    }
    // An instant operation makes its change inside this call and may be back in the pool on
    // return, so nothing may use it afterwards.
    floatOperator.AddOperation(applier, this, target, std::move(operation));
}

void GeneralFloatOperationEffect::StopEffect(platform::SceneObject* applier,
                                             FloatVariableOperatorComponent& floatVariableOperator,
                                             const platform::Object* target) {
    // An operation that has finished has no entry any more, so stopping it does nothing and its
    // changes stay. A running one is undone if it was started with ClearOnRemove.
    if (floatVariableOperator.HasFloatOperation(applier, this, target))
        floatVariableOperator.RemoveOperation(applier, this, target);
}

}  // namespace varnel
