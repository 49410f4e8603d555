#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/UIComponents.h"

namespace qv {

struct OriginAdsRectAuthored {
    // The child rectangle the ad opens in.
    platform::Ref<platform::RectTransform> realTrans;
};

// A native-ad rectangle ("load_msg") under pop-up panels. Windows that cover it hide the ad and give
// it back through the static pair, which counts the windows open over it.
class OriginAdsRect : public platform::Cloneable<OriginAdsRect>, public OriginAdsRectAuthored {
  public:
    static constexpr const char* kPlacement = "load_msg";

    OriginAdsRect() = default;
    OriginAdsRect(const OriginAdsRect& o) : Cloneable(o), OriginAdsRectAuthored(o) {}

    static bool isShowing();
    static OriginAdsRect* currentOriginItem();
    static int popWindowsNum();

    // Makes the ad area a square of the rectangle's shorter side, rounded to a whole number.
    void Init();
    void ShowAds(const std::string& place);
    static void CloseAds(const std::string& place);
    void Hide(const std::string& place);
    void CheckShow(const std::string& place);
    static void HideCurrentOrigin();
    static void ShowCurrentOrigin();

    void Start() override;

  private:
    platform::Ref<platform::RectTransform> rectTrans;
};

struct PZPushItemAuthored {
    // The tile's rectangle.
    platform::Ref<platform::RectTransform> content;
};

// The small video tile ("mini_video") of the main screen, opened as soon as its video is ready.
class PZPushItem : public platform::Cloneable<PZPushItem>, public PZPushItemAuthored {
  public:
    static constexpr const char* kPlacement = "mini_video";

    PZPushItem() = default;
    PZPushItem(const PZPushItem& o) : Cloneable(o), PZPushItemAuthored(o) {}

    static PZPushItem* currentPZPushItem();
    static int popWindowsNum();
    bool IsShowing() const { return isShowing; }

    void Show();
    // Ends the tile for good: later window pairs do nothing.
    void Close();
    void Hide();
    void CheckShow();
    static void HideCurrentPZPushItem();
    static void ShowCurrentPZPushItem();
    // Closes the current tile, when there is one.
    static void CloseCurrent();

  private:
    bool isShowing = false;
};

}  // namespace qv
