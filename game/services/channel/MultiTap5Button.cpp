/*
 * Counts quick taps on a button and raises its click on the fifth, and asks the Android activity
 * for the SDK's debug dialog while the debug panel is enabled.
 */
#include "game/services/channel/MultiTap5Button.h"

#include "game/services/bridge/AndroidBridge.h"
#include "platform/core/Log.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/objects/Time.h"

namespace qv {

void OpenSdkDebugDialog() {
    if (!platform::DebugPanel::IsEnabled()) return;
    Pz::AndroidBridge::Instance().CallActivityFun("screenDebugDialog");
}

void MultiTap5Button::OnPointerClick(const platform::PointerEventData&) {
    const float now = platform::Time::UnscaledTime();
    // The gap runs from the previous tap, not the first: five taps 0.4 s apart span 1.6 s and
    // still count. Unscaled time keeps this working in a paused game.
    if (now - _lastTap > ResetTime) _tapCount = 0;
    _lastTap = now;
    ++_tapCount;
    if (_tapCount == RequiredTapCount) {
        _tapCount = 0;
        _onClick.Raise();
    }
}

void MultiTap5Button::YingXiaoBtnClick() { OpenSdkDebugDialog(); }

void YingXiaoDebugButton::OpenDebug() {
    if (!platform::DebugPanel::IsEnabled()) return;
    platform::Log::Message("打开调试");
    OpenSdkDebugDialog();
}

}  // namespace qv
