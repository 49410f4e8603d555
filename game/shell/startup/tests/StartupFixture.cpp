// The start-up fixture's body, compiled once for every test file that uses it.
#include "game/shell/startup/tests/StartupFixture.h"

#include "platform/io/Resources.h"
#include "platform/objects/DataAsset.h"

namespace qv::testing {

void HeldStep::OnProcess() {
    ++runs;
    // Kept from inside the run, so a test can check afterwards which blackboard the step was
    // given.
    seenBlackboard = Blackboard();
    if (finishesAtOnce) TryNotifyFinished();
}

HeldStep* StartupFixture::Step(const std::string& name, int priority, bool finishesAtOnce, float timeOut) {
    auto* step = platform::DataAsset::Create<HeldStep>(name, [&](HeldStep& s) {
        s._priority = priority;
        s.finishesAtOnce = finishesAtOnce;
        s._processTimeOut = timeOut;
    });
    // Registered only once its settings are filled in, under the folder that the initializer logs
    // as the one it fetches from.
    platform::Resources::Register("InitializeProcesses/" + name, step);
    return step;
}

std::vector<std::string> StartupFixture::StepLines() const {
    std::vector<std::string> lines;
    for (const platform::LogEntry& entry : log.Entries()) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test;
        // step lines such as "RUNTIME_INITIALIZER: Processing ..." pass through.
        if (entry.text.rfind("RUNTIME_INITIALIZER: Fetching", 0) == 0 ||
            entry.text == "RUNTIME_INITIALIZER: Runtime Initializer is Running..." ||
            entry.text.rfind("RUNTIME_INITIALIZER: Did not", 0) == 0)
            continue;
        lines.push_back(entry.text);
    }
    return lines;
}

}  // namespace qv::testing
