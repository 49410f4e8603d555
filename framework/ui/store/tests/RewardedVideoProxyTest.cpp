/*
 * Checks that the proxy forwards video requests to its facade, passes the outcome back, and grants
 * a reward without a video only under the right settings. The fake facade answers inside the call,
 * so results can be read right after ShowRV. The facade is registered through a static function
 * and the build flag is global, so neither belongs to a single proxy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/store/RewardedVideoProxy.h"
#include "platform/debug/BuildInfo.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// A facade that answers with the outcome it is told, and notes every call.
class FakeFacade : public platform::Cloneable<FakeFacade>, public IRewardedVideoFacade {
  public:
    bool IsRewardedVideoReady(const std::string&) override {
        calls.push_back("ready?");
        return ready;
    }
    // Ends the video before returning, so no Step is needed between showing it and checking the
    // outcome.
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onEnded) override {
        calls.push_back("show " + placement);
        onEnded(watched);
    }
    bool ready = false;
    bool watched = false;
    std::vector<std::string> calls;
};

class RewardedVideoProxyTest : public platform::testing::WorldFixture {
  protected:
    // The build flag outlives the test, so it is put back to true here even if a test stops early.
    ~RewardedVideoProxyTest() override { platform::BuildInfo::SetIsDevelopmentBuild(true); }

    RewardedVideoProxy* proxy = platform::SceneObject::Create("Proxy")->AddComponent<RewardedVideoProxy>();
    FakeFacade* facade = platform::SceneObject::Create("Ads")->AddComponent<FakeFacade>();
};

TEST_F(RewardedVideoProxyTest, TheProxyAsksTheFacadeAndReportsItsRealOutcome) {
    std::vector<bool> ended;
    auto note = [&](bool watched) { ended.push_back(watched); };
    // With no facade registered, the callback must still run, with false, or a caller would wait
    // for an answer forever.
    proxy->ShowRV(note, "shop");
    EXPECT_FALSE(proxy->IsRvAvailable());
    EXPECT_EQ(ended, std::vector<bool>{false}) << "without a facade no video can be watched";

    RewardedVideoProxy::SetFacade(facade);
    proxy->ShowRV(note, "shop");
    facade->watched = facade->ready = true;
    proxy->ShowRV(note, "shop");
    EXPECT_TRUE(proxy->IsRvAvailable());
    EXPECT_EQ(ended, (std::vector<bool>{false, false, true}));
    // Three requests leave two "show" entries because the first had no facade. The lone "ready?"
    // comes from IsRvAvailable: ShowRV does not ask first, not even while ready is false.
    EXPECT_EQ(facade->calls, (std::vector<std::string>{"show shop", "show shop", "ready?"}));
    EXPECT_FALSE(proxy->RvBeingShown());
}

TEST_F(RewardedVideoProxyTest, TheInstantRewardNeedsTheSettingAndADevelopmentBuild) {
    struct Case {
        bool setting;
        bool development;
        bool instant;
    };
    RewardedVideoProxy::SetFacade(facade);
    // Each of the last two rows switches off one condition, so neither is enough alone.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        proxy->_instantRewardInDevelopment = c.setting;
        platform::BuildInfo::SetIsDevelopmentBuild(c.development);
        facade->calls.clear();
        bool watched = false;
        // The fake's watched stays false throughout, so true can come only from the instant
        // reward.
        proxy->ShowRV([&](bool w) { watched = w; }, "shop");
        EXPECT_EQ(watched, c.instant);
        EXPECT_EQ(facade->calls.empty(), c.instant) << "an instant reward asks for no video";
    }
}

}  // namespace
}  // namespace varnel
