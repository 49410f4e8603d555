#pragma once

#include "platform/core/Event.h"

namespace platform {

// The publisher's consent screen on the device: whether it is shown now, and each change of that.
// The headless device shows it only when told to (SetShown), as a test or a developer simulates it;
// nothing here reaches an outside service.
class ConsentScreen {
  public:
    static bool IsShown();
    // A change raises onShownChanged with the new state; setting the current state raises nothing.
    static void SetShown(bool shown);
    static Event<bool>& onShownChanged();
};

}  // namespace platform
