#include "platform/debug/BuildInfo.h"

#include "platform/core/StaticReset.h"

namespace platform {

namespace {
struct State {
    bool editor = false;
    bool development = true;
};
State& TheState() {
    static State state;
    static StaticReset::Registration reset([] { state = State(); });
    return state;
}
}  // namespace

bool BuildInfo::IsEditor() { return TheState().editor; }
void BuildInfo::SetIsEditor(bool editor) { TheState().editor = editor; }
bool BuildInfo::IsDevelopmentBuild() { return TheState().development; }
void BuildInfo::SetIsDevelopmentBuild(bool development) { TheState().development = development; }

}  // namespace platform
