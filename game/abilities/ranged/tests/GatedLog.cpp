/*
 * Opens the framework's gated log by registering a settings asset with normal logs enabled and
 * marking the build as a development one.
 */
#include "game/abilities/ranged/tests/GatedLog.h"

#include "framework/foundation/devtools/VDebug.h"
#include "platform/debug/BuildInfo.h"
#include "platform/io/Resources.h"
#include "platform/objects/DataAsset.h"

namespace qv::testing {

void EnableGatedLog() {
    auto* settings = platform::DataAsset::Create<varnel::DebugSettings>(
        "DebugSettings", [](varnel::DebugSettings& s) { s.SetNormalLogsEnabled(true); });
    // Uses the path constant that the settings type itself declares.
    platform::Resources::Register(varnel::DebugSettings::kResourcePath, settings);
    platform::BuildInfo::SetIsDevelopmentBuild(true);
}

}  // namespace qv::testing
