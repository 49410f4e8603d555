#include "framework/graph/GraphGlobalBlackboard.h"

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/blackboards/saving/BlackboardSaveFiles.h"
#include "platform/core/Log.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {
constexpr const char* kNoKeyLine = "Key is null!";
}  // namespace

void GraphGlobalBlackboard::SaveBlackboardToFile() {
    std::string dropped;
    VSerialization::PrepareBlackboardSave(_blackboardKey.Get(), dropped);
}

void GraphGlobalBlackboard::LoadBlackboardFromFile() {
    BlackboardKey* key = _blackboardKey.Get();
    if (!key) {
        platform::Log::Message(kNoKeyLine);
        return;
    }
    VSerialization::ReadBlackboardSave(key);
}

void GraphGlobalBlackboard::Awake() {
    if (_identifier.empty()) _identifier = Name();
    // The graph's duplicate rule comes before the framework's registration, so a duplicate never
    // takes the survivor's place in the keeper.
    _holdsName = platform::GlobalGraphBlackboards::Claim(_identifier, *this);
    if (!_holdsName) {
        if (_duplicateMode == platform::GlobalDuplicateMode::DestroyNewer) {
            _discarded = true;
            platform::Destroy(GetSceneObject());
            return;
        }
        platform::Log::Warning("Another global blackboard is named " + _identifier, this);
    }
    if (_dontDestroyOnLoad && platform::Time::IsPlaying()) platform::DontDestroyOnLoad(GetSceneObject());
    GraphBlackboard::Awake();
}

void GraphGlobalBlackboard::PlayingAwake() {
    BlackboardKey* key = _blackboardKey.Get();
    if (!key) return;
    GlobalBlackboardKeeper::Add(*key, *this);
    if (!key->DoNotPersist()) LoadBlackboardFromFile();
}

void GraphGlobalBlackboard::SaveOnLeave() {
    BlackboardKey* key = _blackboardKey.Get();
    if (_discarded || !key || key->DoNotPersist()) return;
    SaveBlackboardToFile();
}

void GraphGlobalBlackboard::OnApplicationQuit() { SaveOnLeave(); }

void GraphGlobalBlackboard::OnApplicationPause(bool paused) {
    (void)paused;
    SaveOnLeave();
}

void GraphGlobalBlackboard::OnDestroy() {
    if (_holdsName) platform::GlobalGraphBlackboards::Release(_identifier, *this);
    // Registration happens only while playing; whenever this one is still held it must go.
    BlackboardKey* key = _blackboardKey.Get();
    // Only this blackboard's own registration goes; another one under the key stays.
    if (key && GlobalBlackboardKeeper::Contains(*key) && &GlobalBlackboardKeeper::Get(*key) == this)
        GlobalBlackboardKeeper::Remove(key, *this);
}

}  // namespace varnel
