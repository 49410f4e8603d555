#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIComponents.h"

namespace qv {

// Polls until the placement's rewarded video is ready, then calls back once.
class AdBtnRefresh : public platform::Cloneable<AdBtnRefresh> {
  public:
    AdBtnRefresh() = default;
    AdBtnRefresh(const AdBtnRefresh& o) : Cloneable(o) {}

    // Restarts the check for `place`; an empty place is ignored.
    void StartCheckADReady(const std::string& place, std::function<void()> readyCallback);

  private:
    platform::Routine CheckADReady();

    std::string place;
    std::function<void()> readyCallback;
    platform::RoutineHandle check;
};

struct AdViewRefreshAuthored {
    platform::Ref<platform::Transform> btn;
    std::string place;
    platform::Vector3 originScale{1, 1, 1};
};

// Keeps a rewarded button at zero scale until its video can be shown.
class AdViewRefresh : public platform::Cloneable<AdViewRefresh>, public AdViewRefreshAuthored {
  public:
    AdViewRefresh() = default;
    AdViewRefresh(const AdViewRefresh& o) : Cloneable(o), AdViewRefreshAuthored(o) {}

    void OnEnable() override;
};

// Shows its object only while the rewarded-video icons are switched on.
class RefreshADIcon : public platform::Cloneable<RefreshADIcon> {
  public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Refresh();
};

// Opens the re-publisher's other games; only on the Oppo channels.
class MoreGameBtn : public platform::Cloneable<MoreGameBtn> {
  public:
    void Start() override;
    void OpebMoreGame();
};

struct PanelBaseAuthored {
    platform::Ref<platform::CanvasGroup> canvasGroup;
    bool showOriginAds = false;
};

// A panel shown and hidden through its transparency group, optionally with the native ad.
class PanelBase : public platform::Cloneable<PanelBase>, public PanelBaseAuthored {
  public:
    PanelBase() = default;
    PanelBase(const PanelBase& o) : Cloneable(o), PanelBaseAuthored(o) {}

    void Show();
    void Hide();
    bool IsShowing() const { return isShowing; }

  private:
    void SetShown(bool shown);

    bool isShowing = false;
};

// The fail screen's ads: an interstitial half a second after it shows, and the native ad.
class QRBOnFailAd : public platform::Cloneable<QRBOnFailAd> {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

// The rocket shop's first-time panel covers the push item and shows the native ad.
class QRBRocketShowFirstTimePanel : public platform::Cloneable<QRBRocketShowFirstTimePanel> {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

// Scene components kept for their authored objects; they do nothing.
class ContinueNextButton : public platform::Cloneable<ContinueNextButton> {};
class UnlockUIItems : public platform::Cloneable<UnlockUIItems> {};

}  // namespace qv
