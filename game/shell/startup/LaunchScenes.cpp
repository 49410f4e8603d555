#include "game/shell/startup/LaunchScenes.h"

#include "platform/core/Log.h"
#include "platform/debug/BuildInfo.h"
#include "platform/io/Prefs.h"
#include "platform/objects/SceneManager.h"

namespace qv {

void IntroSceneBehaviour::Awake() {
    if (platform::Prefs::GetInt(kFirstTimeKey, 0) < 1) {
        if (_director) _director->Play();
    } else {
        LoadMainScene();
    }
    platform::Prefs::SetInt(kFirstTimeKey, 1);
}

// Asked for now, done at the start of the next frame: the intro's own scene may still be waking.
void IntroSceneBehaviour::LoadMainScene() {
    platform::SceneManager::Current().LoadSceneAsync(_mainSceneName, platform::LoadSceneMode::Single);
}

void OnApplicationStart::Start() {
    currentLVL = platform::Prefs::GetInt(kMaxLevelKey, 1);
    currentLvlName = "Level " + std::to_string(currentLVL);
    platform::SceneManager::Current().LoadScene(currentLvlName);
    if (!clearPreferences) return;
    if (platform::BuildInfo::IsDevelopmentBuild() || platform::BuildInfo::IsEditor()) {
        platform::Prefs::DeleteAll();
    } else {
        platform::Log::Error(kClearRefused);
    }
}

}  // namespace qv
