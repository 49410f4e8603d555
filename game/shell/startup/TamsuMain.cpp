/*
 * Lists mains by archetype ID in a process-wide registry and takes them through the game-mode
 * phases. A main enters the registry when it wakes and leaves it when it is destroyed. The flow
 * looks up its authored archetypes there at each phase, after the base class has handled that
 * phase.
 */
#include "game/shell/startup/TamsuMain.h"

#include <vector>

#include "platform/core/RefMap.h"
#include "platform/core/StaticReset.h"

namespace qv {

TamsuMain::Registry& TamsuMain::Existing() {
    static Registry registry;
    static platform::StaticReset::Registration reset([] { registry.clear(); });
    return registry;
}

void TamsuMain::Awake() {
    // Listed before OnAwake, so code running from there already finds this main in the registry.
    Existing()[ArchetypeID()].emplace_back(this);
    OnAwake();
}

void TamsuMain::OnBeingDestroyed() {
    QVStateMain::OnBeingDestroyed();
    auto it = Existing().find(ArchetypeID());
    if (it == Existing().end()) return;
    auto& mains = it->second;
    const void* self = platform::Ref<TamsuMain>(this).Identity();
    // Only this main's entry goes; the others keep their creation order, and an emptied list stays
    // under its archetype.
    std::erase_if(mains, [self](const platform::Ref<TamsuMain>& main) { return main.Identity() == self; });
}

void TamsuMain::RemapRefs(const platform::RefMap& map) {
    QVStateMain::RemapRefs(map);
    map.RemapInPlace(_movementTransform);
}

template <class F>
void TamsuGameFlow::ForEachMain(F&& step) {
    const TamsuMain::Registry& existing = TamsuMain::ExistingTamsuMainBehaviours();
    // The authored list sets the order, since the registry is an unordered map.
    for (const auto& archetype : _initializedArchetypes) {
        if (!archetype) continue;
        auto it = existing.find(archetype->ID());
        // An archetype that never had a main has nothing to walk.
        if (it == existing.end()) continue;
        // A step may create or destroy mains of the archetype; the walk covers those listed now.
        const std::vector<platform::Ref<TamsuMain>> mains = it->second;
        for (const auto& main : mains)
            if (TamsuMain* live = main.Get()) step(*live);
    }
}

void TamsuGameFlow::OnGameModeInitialize(bool wasInitialized) {
    VizizozGameModeBehaviour::OnGameModeInitialize(wasInitialized);
    ForEachMain([](TamsuMain& main) { main.InitializeIfNot(); });
}

void TamsuGameFlow::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    ForEachMain([](TamsuMain& main) { main.BeginIfNot(); });
}

void TamsuGameFlow::OnGameModeStopped(bool wasStopped) {
    VizizozGameModeBehaviour::OnGameModeStopped(wasStopped);
    ForEachMain([](TamsuMain& main) { main.StopIfNot(); });
}

}  // namespace qv
