/*
 * Holds the number comparison behind numeric conditions and the state that keeps a bool variable
 * in step with a set of conditions. On entry the state begins its conditions and subscribes to the
 * main's update; each update then combines the conditions and writes the result, until the exit
 * unsubscribes and ends them.
 */
#include "framework/states/conditions/Conditions.h"

#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/IMainBehaviour.h"

namespace varnel {

bool NumericSOCondition::Entry::Test() const {
    const float a = _tested.Value();
    const float b = _against.Value();
    // Stays true for a mode that no case matches.
    bool result = true;
    switch (_comparison) {
        case NumberComparisonMode::Greater:
            result = a > b;
            break;
        case NumberComparisonMode::GreaterOrEqual:
            result = a >= b;
            break;
        case NumberComparisonMode::Smaller:
            result = a < b;
            break;
        case NumberComparisonMode::SmallerOrEqual:
            result = a <= b;
            break;
        case NumberComparisonMode::Equal:
            result = a == b;
            break;
    }
    // Works as an exclusive-or: 3 > 5 is false, and with _not set the entry yields true.
    return result != _not;
}

void ConditionEvaluateState::OnGetVariablesFromAny() {
    MonoStateComponent::OnGetVariablesFromAny();
    _boolean.Get(VariableBlackboard());
}

void ConditionEvaluateState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    // A main without updates gives null here, and the state then never writes.
    _subscribed = dynamic_cast<IUpdateBehaviour*>(Main());
    if (IUpdateBehaviour* update = _subscribed.Get())
        update->AddOnUpdate(UpdateAction::Bind<&ConditionEvaluateState::OnActorUpdate>(*this));
}

void ConditionEvaluateState::OnUnitEnter() {
    MonoStateComponent::OnUnitEnter();
    _subscribed = dynamic_cast<IUpdateBehaviour*>(Main());
    if (IUpdateBehaviour* update = _subscribed.Get())
        update->AddOnUpdate(UpdateAction::Bind<&ConditionEvaluateState::OnUnitUpdate>(*this));
}

void ConditionEvaluateState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    for (const auto& condition : _monoConditions) {
        if (condition) condition->Begin(Main());
    }
}

void ConditionEvaluateState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    // The handle is empty if the main is already gone, and there is nothing left to unsubscribe
    // from.
    if (IUpdateBehaviour* update = _subscribed.Get())
        update->RemoveOnUpdate(UpdateAction::Bind<&ConditionEvaluateState::OnActorUpdate>(*this));
    _subscribed = nullptr;
}

void ConditionEvaluateState::OnUnitExit() {
    MonoStateComponent::OnUnitExit();
    if (IUpdateBehaviour* update = _subscribed.Get())
        update->RemoveOnUpdate(UpdateAction::Bind<&ConditionEvaluateState::OnUnitUpdate>(*this));
    _subscribed = nullptr;
}

void ConditionEvaluateState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    // Empty slots are skipped here and at entry, but count as false when combined, so one of them
    // makes an AND false.
    for (const auto& condition : _monoConditions) {
        if (condition) condition->End();
    }
}

void ConditionEvaluateState::WriteResult() {
    bool result = EvaluateConditions(_mode, _monoConditions);
    // Without a variable the conditions are still evaluated and the result is dropped.
    if (auto* variable = _boolean.Variable()) variable->SetValue(result);
}

}  // namespace varnel
