#pragma once

#include "game/services/bridge/MonoSingleton.h"
#include "game/services/bridge/PlatformBases.h"
#include "platform/objects/Cloneable.h"

namespace qv::Pz {

// The small managers of the native bridge. Their operations are called on the platform side
// (`Interface()`) directly.

// Device tools: vibration and leaving the application.
class ToolManager final
    : public platform::Cloneable<ToolManager, Extend::MonoSingleton<ToolManager, ToolBase>> {
  public:
    static constexpr const char* kClassName = "ToolManager";
    void ShockPhone() { Interface().ShockPhone(); }
    void ApplicationExit() { Interface().ApplicationExit(); }
};

// The re-publisher's statistics events.
class TjManager final : public platform::Cloneable<TjManager, Extend::MonoSingleton<TjManager, TjBase>> {
  public:
    static constexpr const char* kClassName = "TjManager";
};

// The channel's exit dialog and the page of the re-publisher's other games.
class PayManager final : public platform::Cloneable<PayManager, Extend::MonoSingleton<PayManager, PayBase>> {
  public:
    static constexpr const char* kClassName = "PayManager";
    bool IsSupportExit() { return Interface().IsSupportExit(); }
    void OpenExitGame() { Interface().OpenExitGame(); }
    void OpenMoreGame() { Interface().OpenMoreGame(); }
};

}  // namespace qv::Pz
