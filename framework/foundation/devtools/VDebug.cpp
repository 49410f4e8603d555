#include "framework/foundation/devtools/VDebug.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/debug/BuildInfo.h"
#include "platform/io/Resources.h"

namespace varnel {

namespace {

struct DebugState {
    platform::Ref<DebugSettings> _debugSettings;
    bool _isInitialized = false;
    bool _debugSettingsFound = false;
    bool canPanelSignalsDebug = false;
};

DebugState& State() {
    static DebugState state;
    static platform::StaticReset::Registration reset([] { state = DebugState(); });
    return state;
}

}  // namespace

void VDebug::EnsureInitialize() {
    DebugState& state = State();
    if (state._isInitialized) return;
    state._debugSettings = platform::Resources::Load<DebugSettings>(DebugSettings::kResourcePath);
    state._debugSettingsFound = state._debugSettings.IsAlive();
    state._isInitialized = true;
}

bool VDebug::LogsEnabled() {
    const DebugState& state = State();
    // A settings asset destroyed since the lookup counts as missing.
    if (!state._debugSettingsFound || !state._debugSettings) return false;
    if (!state._debugSettings->NormalLogsEnabled()) return false;
    return platform::BuildInfo::IsDevelopmentBuild() || platform::BuildInfo::IsEditor();
}

void VDebug::Log(std::string_view message) { Log(message, nullptr); }

void VDebug::Log(std::string_view message, const platform::Object* context) {
    EnsureInitialize();
    if (LogsEnabled()) platform::Log::Message(message, context);
}

bool DebugOptions::CanPanelSignalsDebug() { return State().canPanelSignalsDebug; }
void DebugOptions::SetCanPanelSignalsDebug(bool enabled) { State().canPanelSignalsDebug = enabled; }

}  // namespace varnel
