#include "framework/mains/units/VizizozUnit.h"

#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateReferences.h"
#include "platform/core/RefMap.h"

namespace varnel {

void VizizozUnit::OnInitialize() {
    MonoStateComponent* state = _initializeState.Get();
    if (!state) return;
    VStateExtensions::TryInitializeIfInitializedSubState(state, SOPool());
    state->CheckoutInstant(this);
}

void VizizozUnit::OnBegin() {
    VStateExtensions::TryInitializeIfInitializedSubState(&*_runningState, SOPool());
    _runningState->CheckoutEnter(this);
}

void VizizozUnit::OnStop() { _runningState->CheckoutExit(); }

void VizizozUnit::RemapRefs(const platform::RefMap& map) {
    Unit::RemapRefs(map);
    map.RemapInPlace(_initializeState);
    map.RemapInPlace(_runningState);
}

}  // namespace varnel
