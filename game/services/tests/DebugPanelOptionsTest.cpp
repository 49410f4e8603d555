/*
 * Checks the debug options page and the ad test actions, through their static accessors as well as
 * through the panel that shows them. Two of the switches live in the preferences and outlast a
 * run, while NoAds is static state that ends with it. OnStartup creates the options object and, if
 * the panel is enabled, registers its page; from then on a change made through the panel reaches
 * the setter, the stored value and both change events. The last test follows ad requests from the
 * settings into signal containers and shows which references a cloned component keeps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/AdSettingsDebugPanelState.h"
#include "game/services/DebugPanelOptions.h"
#include "platform/core/StaticReset.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/io/Prefs.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace qv {
namespace {

class DebugPanelOptionsTest : public platform::testing::WorldFixture {
  protected:
    // Starts every test with both stored switches absent, whatever earlier tests left behind.
    DebugPanelOptionsTest() { platform::Prefs::DeleteAll(); }
};

TEST_F(DebugPanelOptionsTest, AStoredSwitchReadsTrueOnlyForAnExactOne) {
    struct Case {
        int stored;  // -1: absent
        bool on;
    };
    // The value 2 must read as off: the getter compares with 1 and does not treat any non-zero
    // number as on.
    for (const Case& c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{2, false}}) {
        for (const char* key : {DebugPanelOptions::kUnlockRocketKey, DebugPanelOptions::kUseLocalTimeKey}) {
            if (c.stored < 0) {
                platform::Prefs::DeleteKey(key);
            } else {
                platform::Prefs::SetInt(key, c.stored);
            }
        }
        EXPECT_EQ(DebugPanelOptions::UnlockRocket_(), c.on) << c.stored;
        EXPECT_EQ(DebugPanelOptions::UseLocalTime(), c.on) << c.stored;
    }
    DebugPanelOptions::SetUnlockRocket_(false);
    // The fallback of -1 tells a stored 0 from a missing key, so this proves that switching off
    // writes a value and does not delete the key.
    EXPECT_EQ(platform::Prefs::GetInt(DebugPanelOptions::kUnlockRocketKey, -1), 0);
}

TEST_F(DebugPanelOptionsTest, NoAdsEndsWithTheRunWhileTheLocalClockSwitchIsKept) {
    DebugPanelOptions::SetNoAds(true);
    DebugPanelOptions::SetUseLocalTime(true);
    ASSERT_TRUE(platform::Prefs::Save());
    // Resets static state but leaves the preferences, which is why only the local clock switch
    // survives.
    platform::StaticReset::ResetAll();  // the next run of the application
    EXPECT_FALSE(DebugPanelOptions::NoAds());
    EXPECT_TRUE(DebugPanelOptions::UseLocalTime());
}

TEST_F(DebugPanelOptionsTest, TheOptionsRegisterAndAnnounceTheirChanges) {
    DebugPanelOptions::OnStartup();
    DebugPanelOptions* options = DebugPanelOptions::Current();
    ASSERT_NE(options, nullptr);
    std::vector<std::string> heard;
    options->PropertyChanged().Add(&heard, 1, [&](const DebugPanelOptions* sender, const std::string& name) {
        EXPECT_EQ(sender, options);
        heard.push_back(name);
    });
    // Both events fire for one change, first the one with the bare name and then the one with the
    // argument object. The "args:" prefix keeps them apart in the shared list.
    options->PropertyChangedNotification().Add(
        &heard, 2, [&](const DebugPanelOptions*, const PropertyChangedEventArgs& args) {
            heard.push_back("args:" + args.PropertyName);
        });
    const std::string page = DebugPanelOptions::kName;
    ASSERT_NE(platform::DebugPanel::FindByName(page), nullptr);
    EXPECT_EQ(platform::DebugPanel::ShownValue(page, "UseLocalTime").Unbox<bool>(), false);

    EXPECT_TRUE(platform::DebugPanel::SetOption(page, "UseLocalTime", platform::Boxed(true)));
    EXPECT_EQ(platform::Prefs::GetInt(DebugPanelOptions::kUseLocalTimeKey), 1);
    EXPECT_EQ(platform::DebugPanel::ShownValue(page, "UseLocalTime").Unbox<bool>(), true);
    // The button and the switch have different names: pressing UnlockRocket turns on
    // UnlockRocket_, and it is the latter name that is announced.
    EXPECT_TRUE(platform::DebugPanel::Press(page, "UnlockRocket"));
    EXPECT_TRUE(DebugPanelOptions::UnlockRocket_());
    EXPECT_EQ(platform::DebugPanel::ShownValue(page, "UnlockRocket_").Unbox<bool>(), true);
    EXPECT_TRUE(platform::DebugPanel::SetOption(page, "NoAds", platform::Boxed(true)));
    EXPECT_TRUE(DebugPanelOptions::NoAds());
    // Three changes give six entries, and the order of the list fixes the order in which the
    // events are raised.
    EXPECT_EQ(heard, (std::vector<std::string>{"UseLocalTime", "args:UseLocalTime", "UnlockRocket_",
                                               "args:UnlockRocket_", "NoAds", "args:NoAds"}));
    EXPECT_EQ(platform::DebugPanel::FindByName(page)->Looks.at("UseLocalTime").DisplayName,
              "Use the device's clock");
}

TEST_F(DebugPanelOptionsTest, WithTheDebugSettingOffNothingRegistersAndStoredSwitchesReadOff) {
    // Has to come before OnStartup, which decides then whether to register the page. The options
    // object is made either way.
    platform::DebugPanel::SetEnabled(false);
    platform::Prefs::SetInt(DebugPanelOptions::kUseLocalTimeKey, 1);
    platform::Prefs::SetInt(DebugPanelOptions::kUnlockRocketKey, 1);
    DebugPanelOptions::OnStartup();
    EXPECT_NE(DebugPanelOptions::Current(), nullptr);
    EXPECT_EQ(platform::DebugPanel::FindByName(DebugPanelOptions::kName), nullptr);
    // Both keys hold 1 here, so the disabled panel overrides the stored values when they are read
    // and leaves them untouched.
    EXPECT_FALSE(DebugPanelOptions::UseLocalTime());
    EXPECT_FALSE(DebugPanelOptions::UnlockRocket_());
    EXPECT_EQ(platform::Prefs::GetInt(DebugPanelOptions::kUseLocalTimeKey), 1) << "left stored";
}

TEST_F(DebugPanelOptionsTest, TheAdTestActionsRaiseTheirSignalsAndACopyStartsWithoutThem) {
    auto* interstitial = platform::DataAsset::Create<varnel::AdRequestSignalContainer>("Interstitial");
    auto* refresh = platform::DataAsset::Create<varnel::EventSignalContainer>("Refresh");
    std::vector<varnel::AdRequestArgs> requests;
    interstitial->Register(varnel::AdRequestSignalContainer::Action::FromLambda(
        this, 1, [&](const varnel::AdRequestArgs& args) { requests.push_back(args); }));
    int refreshed = 0;
    refresh->Register(varnel::EventAction::FromLambda(this, 2, [&] { ++refreshed; }));
    auto* state = platform::SceneObject::Create("AdSettings")->AddComponent<AdSettingsDebugPanelState>();
    // The signal is set on the component's own field as well as in the settings below, because the
    // clone is expected to keep the first and lose the second.
    state->_refreshBanner = refresh;
    DPDebugAdSettings& settings = state->Settings();
    settings.InterstitialSignal = interstitial;
    settings.RefreshBannerSignal = refresh;
    settings.ShowInterstitialLogical();
    settings.RefreshBanner();
    // No rewarded signal was assigned, so this call must do nothing; the single request counted
    // below is the interstitial's.
    settings.ShowRewarded();
    ASSERT_EQ(requests.size(), 1u);
    // The debug request carries only its placement; the remaining arguments must keep their empty
    // defaults.
    EXPECT_EQ(requests[0].Placement, "Debug");
    EXPECT_FALSE(requests[0].OverrideAdUnit);
    EXPECT_TRUE(requests[0].OverridingAdUnitID.empty());
    EXPECT_TRUE(requests[0].RequestTag.empty());
    EXPECT_EQ(requests[0].ParameterDictionary, nullptr);
    EXPECT_EQ(refreshed, 1);

    std::unique_ptr<platform::Component> copy = state->Clone();
    // The clone comes back as the base type but is of the same class as its source, so the static
    // cast holds. The unique pointer keeps ownership.
    auto* clone = static_cast<AdSettingsDebugPanelState*>(copy.get());
    EXPECT_EQ(clone->_refreshBanner.Get(), refresh);
    EXPECT_FALSE(clone->Settings().InterstitialSignal);
}

}  // namespace
}  // namespace qv
