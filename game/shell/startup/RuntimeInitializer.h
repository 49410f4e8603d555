#pragma once

#include <map>
#include <vector>

#include "framework/blackboards/IVariableBlackboard.h"
#include "game/common/InitializeProcess.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

namespace qv {

// The first game logic of a start: prepares the resource blackboards, then runs every start-up
// step of the built-in resources in ascending priority, each until done or timed out.
class RuntimeInitializer {
  public:
    using SortedProcesses = std::map<int, std::vector<platform::Ref<InitializeProcess>>>;

    // Registers Initialize as the engine's after-first-scene-load entry.
    static void RegisterLoadEntry();
    static void Initialize();
    static platform::Routine ProcessRoutine(varnel::IVariableBlackboard* blackboard);
    static const SortedProcesses& Processes() { return SortedProcessesStore(); }

  private:
    static SortedProcesses& SortedProcessesStore();
};

}  // namespace qv
