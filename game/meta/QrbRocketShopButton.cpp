/*
 * Announces the rocket shop's showing through a static event when its button is clicked, and holds
 * the matching event for hiding.
 */
#include "game/meta/QrbRocketShopButton.h"

#include "game/services/NativeAds.h"
#include "platform/core/StaticReset.h"

namespace qv {

namespace {
platform::Event<>& Fresh(platform::Event<>& event) {
    // Built once, at the first request for either event, this registration empties both on a
    // static reset.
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

void QrbRocketShopButton::Awake() {
    btn = GetComponent<platform::Button>();
    if (btn) btn->onClick().Add<&QrbRocketShopButton::OnClick>(*this);
}

void QrbRocketShopButton::OnClick() {
    // The push item is hidden before the listeners run.
    PZPushItem::HideCurrentPZPushItem();
    if (OnShowRocketShop().HasSubscribers()) OnShowRocketShop().Raise();
}

}  // namespace qv
