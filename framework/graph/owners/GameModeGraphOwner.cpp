/*
 * Carries one graph through the phases of a game mode. Greet copies the imported keys' values into
 * the graph's blackboard and then initialises the graph, start and finalize run and stop it, and
 * the running checks make a repeated phase harmless to the graph.
 */
#include "framework/graph/owners/GameModeGraphOwner.h"

#include <string>

#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"

namespace varnel {

void GameModeGraphOwner::OnGameModeGreet(bool wasGreet) {
    VizizozGameModeBehaviour::OnGameModeGreet(wasGreet);
    // Imports come before Initialize, so the graph is first initialised with the imported values
    // in place. Another greet imports again but doesn't initialise again.
    for (const platform::Ref<CustomVariableKey<>>& key : _importedKeys) Import(*key);
    platform::GraphOwner& owner = *_graphOwner;
    if (!owner.IsInitialized()) owner.Initialize();
}

void GameModeGraphOwner::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    platform::GraphOwner& owner = *_graphOwner;
    if (!owner.IsRunning()) owner.StartGraph();
}

void GameModeGraphOwner::OnGameModeFinalize(bool wasFinalized) {
    VizizozGameModeBehaviour::OnGameModeFinalize(wasFinalized);
    platform::GraphOwner& owner = *_graphOwner;
    if (owner.IsRunning()) owner.StopGraph(true);
}

void GameModeGraphOwner::RemapRefs(const platform::RefMap& map) {
    Cloneable::RemapRefs(map);
    map.RemapInPlace(_graphOwner);
    map.RemapInPlace(_blackboard);
}

void GameModeGraphOwner::Import(const CustomVariableKey<>& key) {
    for (const std::string& id : key.ImportableBlackboardIDs()) {
        // With ids Menu and Level and only Level registered, Menu is passed over and Level becomes
        // the source.
        if (!GlobalBlackboardKeeper::Contains(id)) continue;
        IVariableBlackboard& source = GlobalBlackboardKeeper::Get(id);
        GraphBlackboard& target = *_blackboard;
        if (!source.HasKey(key) || !target.HasKey(key)) {
            platform::Log::Warning("Skipped importing " + key.ToString() + " from " + id +
                                       ": the global or the graph blackboard lacks its variable",
                                   this);
            // The first registered blackboard settles the key: if a variable is lacking, later ids
            // aren't tried.
            return;
        }
        target.GetBoxed(key).SetBoxedValue(source.GetBoxed(key).BoxedValue());
        return;
    }
    // Also reached when the key lists no ids at all.
    platform::Log::Error(
        "Couldn't find blackboards for " + key.ToString() + " with any importable blackboard ids", this);
}

}  // namespace varnel
