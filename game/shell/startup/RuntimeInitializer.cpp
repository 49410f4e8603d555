/*
 * Prepares the game's data and runs its start-up steps after the first scene has loaded.
 * Initialize loads the blackboards, sets them up, files the steps by priority in a static table
 * and hands over to a coroutine. That coroutine then works through the table over as many frames
 * as the steps take.
 */
#include "game/shell/startup/RuntimeInitializer.h"

#include <string>

#include "framework/blackboards/BaseScriptableVariableBlackboard.h"
#include "framework/foundation/timing/StaticUpdater.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Resources.h"
#include "platform/objects/SceneManager.h"

namespace qv {

namespace {
constexpr const char* kPrefix = "RUNTIME_INITIALIZER: ";
void Line(const std::string& text) { platform::Log::Message(kPrefix + text); }
}  // namespace

RuntimeInitializer::SortedProcesses& RuntimeInitializer::SortedProcessesStore() {
    static SortedProcesses processes;
    // A static local, so the reset is registered on the first call only, however often the table
    // is asked for.
    static platform::StaticReset::Registration reset([] { processes.clear(); });
    return processes;
}

void RuntimeInitializer::RegisterLoadEntry() {
    platform::SceneManager::RegisterAfterFirstSceneLoad("RuntimeInitializer",
                                                        &RuntimeInitializer::Initialize);
}

void RuntimeInitializer::Initialize() {
    using varnel::BaseScriptableVariableBlackboard;
    Line("Runtime Initializer is Running...");
    Line("Fetching blackboard from Resources/InitializeProcesses/RuntimeInitializerBlackboard");
    auto* initializerBlackboard = platform::Resources::Load<BaseScriptableVariableBlackboard>(
        "InitializeProcesses/RuntimeInitializerBlackboard");
    Line("Fetching resource blackboards from Resources/ResourceBlackboards");
    std::vector<BaseScriptableVariableBlackboard*> resourceBlackboards =
        platform::Resources::LoadAll<BaseScriptableVariableBlackboard>("ResourceBlackboards");
    // A missing blackboard does not end the start-up: the steps still run and are handed a null
    // blackboard.
    if (initializerBlackboard) {
        Line("Initializing initialization blackboard...");
        initializerBlackboard->InitializeStandard();
    } else {
        Line("Did not found initialization blackboard, continuing without one...");
    }
    for (BaseScriptableVariableBlackboard* blackboard : resourceBlackboards) {
        // Loading a blackboard from the folder is not enough to set it up; one that answers false
        // here stays as it was loaded.
        if (!blackboard->InitializedResource()) continue;
        Line("Initializing resource blackboard, " + blackboard->Name());
        blackboard->InitializeStandard();
    }
    Line("Fetching from Resources/InitializeProcesses");
    SortedProcesses& sorted = SortedProcessesStore();
    for (InitializeProcess* step : platform::Resources::LoadAll<InitializeProcess>("InitializeProcesses")) {
        // The map orders the priorities and appending keeps the load order within one: priorities
        // 5, -1, 5 run as -1, then the two 5s.
        sorted[step->Priority()].emplace_back(step);
    }
    // Started last, because the steps may rely on the blackboards set up above and the routine
    // reads the table just filled.
    varnel::StaticUpdater::StartStaticCoroutine(ProcessRoutine(initializerBlackboard));
}

platform::Routine RuntimeInitializer::ProcessRoutine(varnel::IVariableBlackboard* blackboard) {
    // A copy: the table may be refilled while the routine runs.
    const SortedProcesses sorted = SortedProcessesStore();
    for (const auto& [priority, steps] : sorted) {
        for (const platform::Ref<InitializeProcess>& step : steps) {
            // The copied table holds references, so a step can be gone by the time its turn comes.
            if (!step) continue;
            Line("Processing priority = " + std::to_string(priority) + ", process = " + step->Name());
            co_await InitializeProcessRun::RunAndWait(step, blackboard);
        }
    }
}

}  // namespace qv
