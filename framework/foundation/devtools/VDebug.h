#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// The built-in "DebugSettings" asset: whether the framework's informational lines are written.
class DebugSettings : public platform::DataAsset {
  public:
    static constexpr const char* kResourcePath = "DebugSettings";

    bool NormalLogsEnabled() const { return _normalLogsEnabled; }
    void SetNormalLogsEnabled(bool enabled) { _normalLogsEnabled = enabled; }

  private:
    bool _normalLogsEnabled = true;
};

// Gate of the framework's informational log lines: written only when the "DebugSettings" asset
// allows them and the build is a development build or the editor. Warnings and errors never pass here.
class VDebug {
  public:
    static void Log(std::string_view message);
    static void Log(std::string_view message, const platform::Object* context);
    static bool LogsEnabled();
    // Looks the settings asset up once per run; a missing asset stays missing.
    static void EnsureInitialize();
};

// Developer switches read by debugging code.
class DebugOptions {
  public:
    static bool CanPanelSignalsDebug();
    static void SetCanPanelSignalsDebug(bool enabled);
};

}  // namespace varnel
