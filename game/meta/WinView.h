#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/tweening/Tween.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct WinViewAuthored {
    platform::Ref<platform::Transform> arrow;
    platform::Ref<platform::Button> rvBtn;
    platform::Ref<platform::Button> cancelBtn;
    platform::Ref<platform::Text> coinText;
    platform::Ref<platform::Text> coinText_btn;
};

// The panel after a won level: the coins of the level and a swinging arrow whose angle, when the
// rewarded button stops it, multiplies them after a watched video. The level stands still while it
// is on screen.
class WinView : public platform::Cloneable<WinView>, public WinViewAuthored {
  public:
    WinView() = default;
    WinView(const WinView& o) : Cloneable(o), WinViewAuthored(o) {}

    // Raised after every Show and ScaleShow, and after Hide.
    static platform::Event<>& OnShow();
    static platform::Event<>& OnHide();
    // From Show to Hide; the scale operations leave it.
    static bool IsShowing();

    // The multiplier of an arrow angle about the screen axis as the engine reports it, in [0, 360).
    static int MultiplierFor(float reportedAngle);

    void Start() override;
    void Show();
    void ScaleShow();
    void ScaleHide();
    void Hide();
    int GetMulti() const;
    bool IsHiding() const { return isHideing; }

    void OnRVButtonClick();
    void OnCancelButtonClick();

  private:
    void Swing();
    void ShowBonus();
    void AskLevelWinInterstitial();

    platform::Tween arrowTweener;
    bool isHideing = false;
};

}  // namespace qv
