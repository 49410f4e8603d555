#include "game/meta/QrbRocketShopButton.h"

#include "platform/core/StaticReset.h"

namespace qv {

namespace {
platform::Event<>& Fresh(platform::Event<>& event) {
    static platform::StaticReset::Registration reset([] {
        QrbRocketShopButton::OnShowRocketShop() = {};
        QrbRocketShopButton::OnHideRocketShop() = {};
    });
    return event;
}
}  // namespace

platform::Event<>& QrbRocketShopButton::OnShowRocketShop() {
    static platform::Event<> event;
    return Fresh(event);
}

platform::Event<>& QrbRocketShopButton::OnHideRocketShop() {
    static platform::Event<> event;
    return Fresh(event);
}

}  // namespace qv
