#pragma once

#include "platform/core/Event.h"

namespace qv {

// The button that opens the rocket shop; what it shows and hides is announced to the scene.
class QrbRocketShopButton {
  public:
    static platform::Event<>& OnShowRocketShop();
    static platform::Event<>& OnHideRocketShop();
};

}  // namespace qv
