/*
 * Ties states to the life of a main: one is entered when the main begins and left when it stops,
 * another is passed through during initialisation. Either state first gets its one-time set-up
 * from the main's pool if it wants one and has not had it.
 */
#include "game/shell/startup/QVMain.h"

#include "framework/states/IInitializedSubState.h"
#include "platform/core/RefMap.h"

namespace qv {

namespace {

// The pool is asked for only when the state needs its one-time set-up.
void InitializeIfNeeded(varnel::MonoStateComponent& state, varnel::MainBehaviour& main) {
    auto* sub = dynamic_cast<varnel::IInitializedSubState*>(&state);
    if (sub && !sub->IsInitialized()) sub->Initialize(main.SOPool());
}

}  // namespace

void QVStateMain::Start() {
    if (!_beginOnStart) return;
    InitializeIfNot();
    BeginIfNot();
}

void QVStateMain::OnBegin() {
    UpdatingCustomMain::OnBegin();
    // Dereferenced untested: a main without its running state throws here, while an unset
    // _initialize is simply passed over.
    varnel::MonoStateComponent& running = *_running;
    InitializeIfNeeded(running, *this);
    running.CheckoutEnter(this);
}

void QVStateMain::OnStop() {
    UpdatingCustomMain::OnStop();
    _running->CheckoutExit();
}

void QVStateMain::RemapRefs(const platform::RefMap& map) {
    UpdatingCustomMain::RemapRefs(map);
    map.RemapInPlace(_running);
}

std::unordered_set<std::string> QVMain::OnCreateTagSet() {
    std::unordered_set<std::string> tags = QVStateMain::OnCreateTagSet();
    // Null keys are skipped, and a key listed twice yields one tag.
    for (const auto& key : _tagList)
        if (key) tags.insert(key->ID());
    return tags;
}

void QVMain::OnInitialize() {
    QVStateMain::OnInitialize();
    if (varnel::MonoStateComponent* state = _initialize.Get()) {
        InitializeIfNeeded(*state, *this);
        state->CheckoutInstant(this);
    }
}

void QVMain::RemapRefs(const platform::RefMap& map) {
    QVStateMain::RemapRefs(map);
    map.RemapInPlace(_initialize);
}

}  // namespace qv
