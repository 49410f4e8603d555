#pragma once

#include <functional>
#include <string>

namespace varnel {

// What the store needs of the ad facade to show a rewarded video.
class IRewardedVideoFacade {
  public:
    virtual ~IRewardedVideoFacade() = default;
    virtual bool IsRewardedVideoReady(const std::string& placement) = 0;
    // `onEnded(true)` only for a video watched to its reward.
    virtual void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onEnded) = 0;
};

}  // namespace varnel
