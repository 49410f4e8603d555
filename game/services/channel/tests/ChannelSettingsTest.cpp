/*
 * Checks the channel-dependent components against a simulated device whose script names the
 * channel: the first-run gifts, the contact and feedback labels, the give-up word and the settings
 * buttons. A test sets the channel first, then creates the component and steps the world so that
 * its Start and delayed work run. Results are read from the inventory, the preferences, the
 * labels, the log and the device's recorded calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/InventoryData.h"
#include "framework/ui/InventoryWrapper.h"
#include "game/meta/tests/MetaWorld.h"
#include "game/services/DebugPanelOptions.h"
#include "game/services/NativeAds.h"
#include "game/services/channel/ChannelSettings.h"
#include "game/services/channel/SettingView.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/io/Prefs.h"
#include "platform/objects/SceneObject.h"
#include "platform/ui/UIComponents.h"

namespace qv {
namespace {

using platform::SceneObject;

// Adds a working inventory and two ability keys to the world, so that gifts can be counted as real
// items.
class ChannelSettingsTest : public testing::MetaWorld {
  protected:
    ChannelSettingsTest() {
        auto* object = SceneObject::Create("Wrapper");
        // Inactive while its fields are assigned, so that the wrapper wakes with its signal and
        // inventory in place. The signal is raised after activation, when the wrapper can be
        // listening.
        object->SetActive(false);
        wrapper = object->AddComponent<varnel::InventoryWrapper>();
        auto prepared = Signal("Prepared");
        wrapper->_applicationPreparedSignal = prepared;
        Hold(wrapper->_inventoryData, "Inventory", std::make_shared<varnel::InventoryData>(), true);
        object->SetActive(true);
        prepared->Raise();
        for (const char* name : {"katana", "laser"}) {
            auto* key = platform::DataAsset::Create<varnel::ItemKeyProvider>(name);
            // The key equals the asset's name, so a test can ask for a count by that name.
            key->SetKey(name);
            abilities.push_back(key);
        }
    }

    // A fresh start of the gift component, two seconds later.
    void StartGifts() {
        auto* gifts = SceneObject::Create("Gifts")->AddComponent<CommonChannelSetting>();
        // Filled after the component is added but before the first step, in time for Start and the
        // delayed gifts.
        gifts->AbilityKeys = abilities;
        Step(1);
        // 105 frames of 0.02 s make 2.1 s, just past the two-second wait.
        Step(105, 0.02f);
    }
    int Ability(const char* key) { return wrapper->GetItemCount(key); }
    // Puts the component on the same object as its label. The text starts as "authored", which
    // tells an untouched label from a rewritten one.
    template <class T>
    T* Labelled(const char* name, platform::Text*& label) {
        auto* object = SceneObject::Create(name);
        label = object->AddComponent<platform::Text>();
        label->SetText("authored");
        return object->AddComponent<T>();
    }

    varnel::InventoryWrapper* wrapper;
    std::vector<platform::Ref<varnel::ItemKeyProvider>> abilities;
};

TEST_F(ChannelSettingsTest, TheCommonChannelGivesItsGiftsOnceAfterTwoSeconds) {
    device.script.channel = "common";
    auto* gifts = SceneObject::Create("Gifts")->AddComponent<CommonChannelSetting>();
    gifts->AbilityKeys = abilities;
    EXPECT_EQ(CommonChannelSetting::instance(), gifts);
    Step(1);
    // 95 frames of 0.02 s are 1.9 s, so nothing is due yet; the ten frames further down bring the
    // total to 2.1 s.
    Step(95, 0.02f);
    EXPECT_EQ(Coins(), 0) << "not before two seconds";
    Step(10, 0.02f);
    EXPECT_EQ(Coins(), 99999);
    EXPECT_EQ(Ability("katana"), 1);
    EXPECT_EQ(Ability("laser"), 1);
    EXPECT_EQ(platform::Prefs::GetInt(CommonChannelSetting::CommonChannelSettingStr), 1);

    StartGifts();  // the next start finds the key
    // A second gift would show here as 199998 coins and two of each ability.
    EXPECT_EQ(Coins(), 99999);
    EXPECT_EQ(Ability("katana"), 1);
}

TEST_F(ChannelSettingsTest, UnlockingAllAbilitiesTwiceAddsTwoOfEach) {
    // A channel without gifts, so the counts below come from the debug option alone.
    device.script.channel = "vivo";
    SceneObject::Create("Gifts")->AddComponent<CommonChannelSetting>()->AbilityKeys = abilities;
    // The options have to be registered before Press can find one by name.
    DebugPanelOptions::OnStartup();
    EXPECT_TRUE(platform::DebugPanel::Press(DebugPanelOptions::kName, "UnlockAllAbility"));
    EXPECT_TRUE(platform::DebugPanel::Press(DebugPanelOptions::kName, "UnlockAllAbility"));
    EXPECT_EQ(Ability("katana"), 2);
    EXPECT_EQ(Ability("laser"), 2);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ChannelSettingsTest, AnotherChannelGetsNoGift) {
    device.script.channel = "vivo";
    StartGifts();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Ability("katana"), 0);
    // The mark is not written either, so the installation does not count as having had its gifts.
    EXPECT_FALSE(platform::Prefs::HasKey(CommonChannelSetting::CommonChannelSettingStr));
}

TEST_F(ChannelSettingsTest, TheContactAndFeedbackLabelsShowTheirValueOrGo) {
    struct Case {
        const char* channel;
        const char* value;
        const char* contact;  // nullptr: the label is gone
        const char* email;
    };
    // The rows cover a channel with a contact, one with a feedback address, empty values, and a
    // channel that shows neither label although it has a value.
    const Case cases[] = {{"oppo", "12345", "客服QQ:12345", nullptr},
                          {"oppo2", "", nullptr, nullptr},
                          {"vivosd", "help@game.test", nullptr, "反馈邮箱:\nhelp@game.test"},
                          {"vivo", "", nullptr, nullptr},
                          {"huawei", "x", nullptr, nullptr}};
    for (const Case& c : cases) {
        device.script.channel = c.channel;
        // Both keys get the same value, so the channel alone decides which label shows it.
        device.script.localConfigValues = {{"QQ", c.value}, {"Email", c.value}};
        // Cleared for each case, so that the log check below sees only this channel's lines.
        log.Clear();
        platform::Text *contactLabel, *emailLabel;
        auto* contactText = Labelled<ChannelContactText>("Contact", contactLabel);
        contactText->text = contactLabel;
        auto* emailText = Labelled<ChannelEmailAddressText>("Email", emailLabel);
        emailText->text = emailLabel;
        // These references turn false once their label is destroyed, while the raw pointers would
        // dangle. That makes it possible to ask whether a label is gone.
        platform::Ref<platform::Text> contact(contactLabel), email(emailLabel);
        Step();
        ASSERT_EQ(static_cast<bool>(contact), c.contact != nullptr) << c.channel;
        if (c.contact) {
            EXPECT_EQ(contact->GetText(), c.contact);
        }
        ASSERT_EQ(static_cast<bool>(email), c.email != nullptr) << c.channel;
        if (c.email) {
            EXPECT_EQ(email->GetText(), "authored") << "on the next frame";
            // The contact is complete after one step, but the address is written a frame later and
            // needs this second one.
            Step();
            EXPECT_EQ(email->GetText(), c.email);
        }
        // A search from position 0 can match only at the start, so this is a prefix test: true for
        // "vivo" and "vivosd". The log line is expected on both, even with the empty value of
        // "vivo".
        const bool vivo = std::string(c.channel).rfind("vivo", 0) == 0;
        EXPECT_EQ(log.Contains(std::string("邮箱：") + c.value), vivo) << c.channel;
        // Labels that stayed are removed by hand, and the step lets the destruction finish before
        // the next case creates its own.
        if (contact) platform::Destroy(contact->GetSceneObject());
        if (email) platform::Destroy(email->GetSceneObject());
        Step();
    }
}

TEST_F(ChannelSettingsTest, TheGiveUpWordChangesOnItsChannelOnly) {
    for (const char* channel : {"ad4399", "oppo"}) {
        device.script.channel = channel;
        platform::Text* label;
        Labelled<ChannelWordingSetting>("GiveUp", label);
        Step();
        // Compared as std::string, since == on two const char* would compare addresses instead of
        // text.
        EXPECT_EQ(label->GetText(), std::string(channel) == "ad4399" ? "放弃" : "authored") << channel;
    }
}

TEST_F(ChannelSettingsTest, TheSettingViewOpensThePolicyPagesAndStepsTheNativeAdsAside) {
    // A push item must be on show first, so that opening the settings has something to hide.
    SceneObject::Create("Push")->AddComponent<PZPushItem>()->Show();
    auto* view = SceneObject::Create("Settings")->AddComponent<SettingView>();
    auto button = [](const char* name) {
        return SceneObject::Create(name)->AddComponent<platform::Button>();
    };
    // All buttons are assigned before the step, because Start binds them once and would miss a
    // later one.
    view->privacyBtn = button("Privacy");
    view->userBtn = button("User");
    view->closeBtn1 = button("Close1");
    view->closeBtn2 = button("Close2");
    view->openBtns = {button("Open1"), button("Open2")};
    Step();
    view->privacyBtn->onClick().Raise();
    view->userBtn->onClick().Raise();
    EXPECT_EQ(device.CallsOf("openPrivacyPolicy").size(), 1u);
    EXPECT_EQ(device.CallsOf("openUserAgreementByWeb").size(), 1u);
    // The second open button and the second close button are used, which shows that binding
    // reaches past the first of each.
    view->openBtns[1]->onClick().Raise();
    // The count is 1 while the push item is held back and returns to 0 once the view closes.
    EXPECT_EQ(PZPushItem::popWindowsNum(), 1);
    view->closeBtn2->onClick().Raise();
    EXPECT_EQ(PZPushItem::popWindowsNum(), 0);
}

TEST_F(ChannelSettingsTest, TheSettingsButtonRequestsItsPanelWhileTheGameModeRuns) {
    auto* object = SceneObject::Create("SettingsButton");
    platform::Button* button = object->AddComponent<platform::Button>();
    auto* script = object->AddComponent<SettingsButtonScript>();
    auto* request = platform::DataAsset::Create<varnel::PanelRequestSignalContainer>("Open");
    auto* panel = platform::DataAsset::Create<varnel::UIPanelKey>("SettingsPanel");
    script->_openPanelRequest = request;
    script->_settingPanelKey = panel;
    std::vector<varnel::PanelRequestArg> heard;
    // Keeps a copy of each request, so that both their number and their content can be checked.
    request->Register(varnel::PanelRequestSignalContainer::Action::FromLambda(
        this, 1, [&](const varnel::PanelRequestArg& arg) { heard.push_back(arg); }));
    SceneObject::Create("Push")->AddComponent<PZPushItem>()->Show();
    button->onClick().Raise();
    EXPECT_TRUE(heard.empty()) << "bound at the game mode's initialize";
    // Called by hand, as this test drives the script's game mode callbacks itself.
    script->OnGameModeInitialize(false);
    button->onClick().Raise();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].PanelKey.Get(), panel);
    // The two flags are the true and false that onClick puts after the panel key.
    EXPECT_TRUE(heard[0].WaitForOtherPanelDisappear);
    EXPECT_FALSE(heard[0].OtherClosesImmediately);
    EXPECT_EQ(PZPushItem::popWindowsNum(), 1);
    // Finalize unbinds the handler, so the next click leaves the count at 1.
    script->OnGameModeFinalize(false);
    button->onClick().Raise();
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace qv
