#include "game/services/PZAdsManager.h"

#include "platform/core/StaticReset.h"

namespace qv {

namespace {
struct Ads {
    std::string nativeAd;
    std::string pushItem;
    std::vector<std::string> interstitials;
};
Ads& TheAds() {
    static Ads ads;
    static platform::StaticReset::Registration reset([] { ads = Ads{}; });
    return ads;
}
}  // namespace

void PZAdsManager::showOriginAds(const std::string& placement) { TheAds().nativeAd = placement; }

void PZAdsManager::hideOriginAds(const std::string& placement) {
    if (TheAds().nativeAd == placement) TheAds().nativeAd.clear();
}

const std::string& PZAdsManager::OpenNativeAd() { return TheAds().nativeAd; }

bool PZAdsManager::showInterstitial(const std::string& placement, const std::function<void(bool)>& onClose) {
    TheAds().interstitials.push_back(placement);
    if (onClose) onClose(true);
    return true;
}

const std::vector<std::string>& PZAdsManager::ShownInterstitials() { return TheAds().interstitials; }

void PZPushItem::Show(const std::string& item) { TheAds().pushItem = item; }
void PZPushItem::Close() { TheAds().pushItem.clear(); }
const std::string& PZPushItem::Current() { return TheAds().pushItem; }

}  // namespace qv
