/*
 * Ties two optional states to the main's lifecycle: one is checked out at initialisation, the
 * other from begin until stop, each after the base class has done its own step.
 */
#include "framework/mains/RodiMain.h"

#include "framework/states/MonoStateComponent.h"
#include "framework/states/StateReferences.h"
#include "platform/core/RefMap.h"

namespace varnel {

std::unordered_set<std::string> RodiMain::OnCreateTagSet() {
    std::unordered_set<std::string> tags = UpdatingCustomMain::OnCreateTagSet();
    // Empty entries are skipped, and two keys with the same ID give one tag.
    for (const auto& key : _tagList)
        if (key) tags.insert(key->ID());
    return tags;
}

void RodiMain::OnInitialize() {
    UpdatingCustomMain::OnInitialize();
    if (MonoStateComponent* state = _initialize.Get()) {
        VStateExtensions::TryInitializeIfInitializedSubState(state, SOPool());
        state->CheckoutInstant(this);
    }
}

void RodiMain::OnBegin() {
    UpdatingCustomMain::OnBegin();
    if (MonoStateComponent* state = _running.Get()) {
        VStateExtensions::TryInitializeIfInitializedSubState(state, SOPool());
        state->CheckoutEnter(this);
    }
}

void RodiMain::OnStop() {
    UpdatingCustomMain::OnStop();
    if (MonoStateComponent* state = _running.Get()) state->CheckoutExit();
}

void RodiMain::Start() {
    // With the flag off this does nothing, so initialising and beginning are left to whoever calls
    // them.
    if (!_beginOnStart) return;
    InitializeIfNot();
    BeginIfNot();
}

void RodiMain::RemapRefs(const platform::RefMap& map) {
    UpdatingCustomMain::RemapRefs(map);
    map.RemapInPlace(_initialize);
    map.RemapInPlace(_running);
}

}  // namespace varnel
