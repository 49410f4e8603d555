#include "game/services/PZAdsManager.h"

#include "platform/core/StaticReset.h"

namespace qv {

namespace {
struct Ads {
    std::string nativeAd;
    std::string pushItem;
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

void PZPushItem::Show(const std::string& item) { TheAds().pushItem = item; }
void PZPushItem::Close() { TheAds().pushItem.clear(); }
const std::string& PZPushItem::Current() { return TheAds().pushItem; }

}  // namespace qv
