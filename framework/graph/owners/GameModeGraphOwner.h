#pragma once

#include <vector>

#include "framework/graph/GraphBlackboard.h"
#include "framework/mains/application/VizizozGameModeBehaviour.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/core/Ref.h"
#include "platform/graph/GraphOwner.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct GameModeGraphOwnerAuthored {
    // The graph that runs with the game mode.
    platform::Ref<platform::GraphOwner> _graphOwner;
    // Variables copied from global blackboards into `_blackboard` at greet, in order.
    std::vector<platform::Ref<CustomVariableKey<>>> _importedKeys;
    // Normally the graph's own blackboard.
    platform::Ref<GraphBlackboard> _blackboard;
};

// Runs one graph with the game mode: fills its blackboard from the global blackboards and
// initialises it at greet, starts it at start and stops it at finalize.
class GameModeGraphOwner : public platform::Cloneable<GameModeGraphOwner, VizizozGameModeBehaviour>,
                           public GameModeGraphOwnerAuthored {
  public:
    GameModeGraphOwner() = default;
    GameModeGraphOwner(const GameModeGraphOwner& o) : Cloneable(o), GameModeGraphOwnerAuthored(o) {}

    void OnGameModeGreet(bool wasGreet) override;
    // A graph already running is left as it is.
    void OnGameModeStart(bool wasRunning) override;
    // A graph that does not run is left as it is.
    void OnGameModeFinalize(bool wasFinalized) override;

    void RemapRefs(const platform::RefMap& map) override;

  private:
    // From the first of the key's importable blackboards that is registered; a key whose variable
    // either side lacks is skipped with a warning.
    void Import(const CustomVariableKey<>& key);
};

}  // namespace varnel
