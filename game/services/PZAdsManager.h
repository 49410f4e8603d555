#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv {

// The ad facade: native ads shown inside the scene's native-ad rectangle. Headless: the ads are
// kept as state for the game's checks.
class PZAdsManager {
  public:
    // Opens the native ad of the placement and marks the rectangle current.
    static void showOriginAds(const std::string& placement);
    // Closes the native ad of the placement and clears the current rectangle.
    static void hideOriginAds(const std::string& placement);
    // The placement whose native ad is open, or empty.
    static const std::string& OpenNativeAd();
    // Shows an interstitial at the placement; true when it opened. Headless: it is recorded, opens
    // and closes at once, and `onClose` (when given) hears true.
    static bool showInterstitial(const std::string& placement, const std::function<void(bool)>& onClose = {});
    // Interstitials shown so far, by placement in order.
    static const std::vector<std::string>& ShownInterstitials();
};

// The native push-item ad shown at start.
class PZPushItem {
  public:
    static void Show(const std::string& item);
    // Closes the item and clears the current one.
    static void Close();
    static const std::string& Current();
};

}  // namespace qv
