/*
 * Runs the life of a scene blackboard: building and overriding its variables, registering it when
 * global, reading its save file and saving on quit, pause or the exit-view event. Reading and
 * saving name the blackboard by its key and go through the keeper, so registration has to come
 * before either. One flag keeps registration to a single time, and another remembers that the file
 * has been read.
 */
#include "framework/blackboards/BaseVariableBlackboard.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/saving/BlackboardSaveFiles.h"
#include "framework/blackboards/saving/VariableStore.h"
#include "framework/variables/ListVariable.h"
#include "framework/variables/PreconfiguredVariableFactory.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace varnel {

BaseVariableBlackboard::ExitViewEvent& BaseVariableBlackboard::OnExitViewShown() {
    static ExitViewEvent event;
    // Made once, at the first call, so a static reset empties the event and leaves no listeners
    // from before it.
    static platform::StaticReset::Registration reset([] { event.Clear(); });
    return event;
}

IVariable<>& BaseVariableBlackboard::GetBoxed(const std::string& keyId) { return VariableByID(*this, keyId); }

void BaseVariableBlackboard::SaveBlackboardToFile() { Save(); }
void BaseVariableBlackboard::LoadBlackboardFromFile() { Read(); }

void BaseVariableBlackboard::InitializeStandard() {
    if (!IsDictionaryCreated()) CreateInitialDictionary();
    if (!IsOverridesApplied()) ApplyOverrideBlackboards();
    // A read that fails leaves the flag false, so a later call tries again, for example after
    // Start has registered the blackboard.
    if (_handleReadAfterInitialize && !_hasReadSaveFile) Read();
}

void BaseVariableBlackboard::EnsureGlobalCheck() {
    if (!_isGlobal || _isRegisteredToGlobal) return;
    BlackboardKey* key = _blackboardKey.Get();
    if (!key) throw platform::ArgumentError("A global blackboard needs a blackboard key: " + ToString());
    GlobalBlackboardKeeper::Add(*key, *this);
    // Set only once Add has returned: when the key is missing or Add throws, the next call tries
    // again.
    _isRegisteredToGlobal = true;
}

void BaseVariableBlackboard::Awake() {
    if (_globalAtAwake) {
        // Registers before initialising, because the read at the end of InitializeStandard finds
        // the blackboard by its key.
        EnsureGlobalCheck();
        InitializeStandard();
    }
    OnExitViewShown().Add<&BaseVariableBlackboard::OnExitViewShownFunction>(*this);
}

void BaseVariableBlackboard::Start() { EnsureGlobalCheck(); }

void BaseVariableBlackboard::OnDestroy() {
    // The key asset may be gone already; the keeper lets go of this blackboard all the same.
    if (_isRegisteredToGlobal && _isGlobal) GlobalBlackboardKeeper::Remove(_blackboardKey.Get(), *this);
    OnExitViewShown().Remove<&BaseVariableBlackboard::OnExitViewShownFunction>(*this);
}

void BaseVariableBlackboard::OnApplicationQuit() {
    platform::Log::Message("qrb  OnApplicationQuit");
    SaveOnLeave();
}

// Saves on resuming as well as on pausing, since the argument is not looked at.
void BaseVariableBlackboard::OnApplicationPause(bool paused) {
    (void)paused;
    SaveOnLeave();
}

void BaseVariableBlackboard::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    map.RemapInPlace(_overriderLocation);
}

void BaseVariableBlackboard::OnExitViewShownFunction() { SaveOnLeave(); }

void BaseVariableBlackboard::SaveOnLeave() {
    if (!_handleSavesOnAppQuitAndPause) return;
    if (_handleReadAfterInitialize && !_hasReadSaveFile) return;
    Save();
}

// Both act on the blackboard the keeper holds under the key, which is this one once registered.
void BaseVariableBlackboard::Save() {
    std::string scratch;
    VSerialization::PrepareBlackboardSave(_blackboardKey.Get(), scratch);
}

void BaseVariableBlackboard::Read() {
    if (VSerialization::ReadBlackboardSave(_blackboardKey.Get())) _hasReadSaveFile = true;
}

std::shared_ptr<CustomVariable<>> BaseVariableBlackboard::CreateAssignedVariable(
    platform::Type valueType, const IVariableKeyProvider<>& key) {
    // The qualification is needed: inside this class the bare name finds the member itself, which
    // hides the free function.
    return varnel::CreateAssignedVariable(valueType, key, *this);
}

}  // namespace varnel
