#pragma once

#include "platform/core/Event.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/PointerEvents.h"

namespace qv {

// A button that clicks only on the fifth of five quick taps in a row; its click opens the SDK's
// debug dialog in builds with the debug setting on.
class MultiTap5Button : public platform::Cloneable<MultiTap5Button>, public platform::IPointerClickHandler {
  public:
    static constexpr int RequiredTapCount = 5;
    // Real seconds after which a tap starts a new count.
    static constexpr float ResetTime = 0.5f;

    MultiTap5Button() = default;
    MultiTap5Button(const MultiTap5Button& o) : Cloneable(o) {}

    // The button's normal click.
    platform::Event<>& onClick() { return _onClick; }
    int TapCount() const { return _tapCount; }

    void OnPointerClick(const platform::PointerEventData& eventData) override;
    void YingXiaoBtnClick();

  private:
    float _lastTap = 0.0f;
    int _tapCount = 0;
    platform::Event<> _onClick;
};

// A second way into the SDK's debug dialog, for builds with the debug setting on.
class YingXiaoDebugButton : public platform::Cloneable<YingXiaoDebugButton> {
  public:
    void OpenDebug();
};

// Asks the re-publisher's activity for its debug dialog; nothing while the debug setting is off.
void OpenSdkDebugDialog();

}  // namespace qv
