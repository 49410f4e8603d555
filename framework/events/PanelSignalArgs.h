#pragma once

#include <string>

#include "framework/mains/IMainBehaviour.h"
#include "framework/variables/UIPanelKey.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"

namespace varnel {

// The argument records of the panel signals; each names its panel, whose name the panel signal
// containers write into their log lines. Their text form is the panel key's name, or "Arg" when
// no key is set or the key asset is gone.

// A command to one panel: appear, appear immediately, hide, hide immediately.
struct PanelCommandArg {
    platform::Ref<UIPanelKey> PanelKey;

    std::string ToString() const;
};

// An open or close request to a panel group.
struct PanelRequestArg {
    platform::Ref<UIPanelKey> PanelKey;
    // With another panel of the group visible, wait until it has disappeared.
    bool WaitForOtherPanelDisappear = false;
    // Close the visible panel with the immediate hide.
    bool OtherClosesImmediately = false;

    std::string ToString() const;
};

// A notification from a panel: the panel's own main and its key.
struct PanelEventArg {
    platform::InterfaceRef<IMainBehaviour> Actor;
    platform::Ref<UIPanelKey> PanelKey;

    std::string ToString() const;
};

}  // namespace varnel
