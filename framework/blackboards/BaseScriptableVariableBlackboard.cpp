/*
 * Sets up an asset blackboard when a user asks for it, keeps a global one in the keeper until the
 * asset is destroyed, and answers file saves and loads with a log message only.
 */
#include "framework/blackboards/BaseScriptableVariableBlackboard.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/saving/VariableStore.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace varnel {

void BaseScriptableVariableBlackboard::InitializeStandard() {
    if (!IsDictionaryCreated()) CreateInitialDictionary();
    if (!IsOverridesApplied()) ApplyOverrideBlackboards();
    // Registration comes last, so that whoever finds the blackboard through the keeper meets it
    // with its overrides applied.
    if (!_isGlobal) return;
    BlackboardKey* key = _globalKey.Get();
    if (!key) throw platform::ArgumentError("A global blackboard needs a blackboard key: " + ToString());
    GlobalBlackboardKeeper::Add(*key, *this);
}

void BaseScriptableVariableBlackboard::OnDestroy() {
    if (_isGlobal) GlobalBlackboardKeeper::Remove(_globalKey.Get(), *this);
}

IVariable<>& BaseScriptableVariableBlackboard::GetBoxed(const std::string& keyId) {
    return VariableByID(*this, keyId);
}

void BaseScriptableVariableBlackboard::SaveBlackboardToFile() { platform::Log::Message("Not supported yet"); }
void BaseScriptableVariableBlackboard::LoadBlackboardFromFile() {
    platform::Log::Message("Not supported yet");
}

}  // namespace varnel
