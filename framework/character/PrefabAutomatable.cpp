/*
 * Removes preparation steps from a playing world and runs lists of steps in their stored order.
 */
#include "framework/character/PrefabAutomatable.h"

#include <algorithm>

#include "platform/core/RefMap.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"

namespace varnel {

void PrefabAutomatable::Awake() {
    platform::Behaviour::Awake();
    if (platform::Time::IsPlaying() && !_dontDestroyOnAwake) platform::Destroy(this);
}

// Each entry is remapped in place, so a cloned list points at the steps the map gives instead of
// the source's.
void ListAutomatable::RemapRefs(const platform::RefMap& map) {
    PrefabAutomatable::RemapRefs(map);
    for (platform::Ref<PrefabAutomatable>& automatable : _automatables) map.RemapInPlace(automatable);
}

void ListAutomatable::OnRun() {
    PrefabAutomatable::OnRun();
    // A list that held itself would call Run on itself without end. The entry is erased for good,
    // and empty ones are skipped below: [A, this, empty, B] runs A, then B.
    std::erase(_automatables, platform::Ref<PrefabAutomatable>(this));
    for (const platform::Ref<PrefabAutomatable>& automatable : _automatables) {
        if (PrefabAutomatable* step = automatable.Get()) step->Run();
    }
}

}  // namespace varnel
