#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace qv {

// The button that opens the rocket shop; the shop's showing and hiding are announced to the scene,
// whose listeners hide themselves on show and show themselves on hide.
class QrbRocketShopButton : public platform::Cloneable<QrbRocketShopButton> {
  public:
    static platform::Event<>& OnShowRocketShop();
    static platform::Event<>& OnHideRocketShop();

    void Awake() override;
    void OnClick();

    platform::Ref<platform::Button> btn;
};

}  // namespace qv
