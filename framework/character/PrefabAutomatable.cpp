#include "framework/character/PrefabAutomatable.h"

#include <algorithm>

#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"

namespace varnel {

void PrefabAutomatable::Awake() {
    platform::Behaviour::Awake();
    if (platform::Time::IsPlaying() && !_dontDestroyOnAwake) platform::Destroy(this);
}

void ListAutomatable::OnRun() {
    PrefabAutomatable::OnRun();
    std::erase(_automatables, platform::Ref<PrefabAutomatable>(this));
    for (const platform::Ref<PrefabAutomatable>& automatable : _automatables) {
        if (PrefabAutomatable* step = automatable.Get()) step->Run();
    }
}

}  // namespace varnel
