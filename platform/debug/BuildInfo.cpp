/*
 * Holds one process-wide state behind the static getters and setters; a value that is set stays
 * until the next set or until the registered reset puts the defaults back.
 */
#include "platform/debug/BuildInfo.h"

#include "platform/core/StaticReset.h"

namespace platform {

namespace {
struct State {
    bool editor = false;
    bool development = true;
    BuildInfo::Device device = BuildInfo::Device::Phone;
};
State& TheState() {
    static State state;
    // Registered once, on the first access, so a state that nobody touched has nothing to reset.
    static StaticReset::Registration reset([] { state = State(); });
    return state;
}
}  // namespace

bool BuildInfo::IsEditor() { return TheState().editor; }
void BuildInfo::SetIsEditor(bool editor) { TheState().editor = editor; }
bool BuildInfo::IsDevelopmentBuild() { return TheState().development; }
void BuildInfo::SetIsDevelopmentBuild(bool development) { TheState().development = development; }
BuildInfo::Device BuildInfo::TargetDevice() { return TheState().device; }
void BuildInfo::SetTargetDevice(Device device) { TheState().device = device; }

}  // namespace platform
