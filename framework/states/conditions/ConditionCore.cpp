/*
 * Begin sorts a main by kind and calls the matching hooks; End relies on the flags Begin left.
 */
#include "framework/states/conditions/ConditionCore.h"

namespace varnel {

void ConditionCore::Begin(IMainBehaviour* main) {
    _main = main;
    _hasMain = main != nullptr;
    // Cleared on every run, so that after an actor run a Begin with null makes End skip
    // EndForActor.
    _isUnit = _isActor = false;
    if (main) {
        BeginForAnyMain();
        auto* unit = dynamic_cast<IUnit*>(main);
        auto* actor = dynamic_cast<IActor*>(main);
        _isUnit = unit != nullptr;
        _isActor = actor != nullptr;
        if (unit) {
            _unit = unit;
            BeginForUnit();
        }
        if (actor) {
            _actor = actor;
            // Set before the hook, which may already read variables.
            _variableBlackboard = &actor->VariableBlackboard();
            BeginForActor();
        }
    }
    BeginForAny();
}

// Not the mirror of Begin: the any-main hook comes first.
void ConditionCore::End() {
    if (_hasMain) EndForAnyMain();
    if (_isUnit) EndForUnit();
    if (_isActor) EndForActor();
    EndForAny();
}

}  // namespace varnel
