#pragma once

#include "framework/variables/UIPanelKey.h"
#include "platform/objects/Ref.h"

namespace varnel {

// The argument records of the panel signals; each names its panel, whose name the panel signal
// containers write into their log lines.
struct PanelRequestArg {
    platform::Ref<UIPanelKey> PanelKey;
};
struct PanelCommandArg {
    platform::Ref<UIPanelKey> PanelKey;
};
struct PanelEventArg {
    platform::Ref<UIPanelKey> PanelKey;
};

}  // namespace varnel
