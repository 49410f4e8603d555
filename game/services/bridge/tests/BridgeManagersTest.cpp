/*
 * Checks how the bridge's managers come into being and how their calls travel. A manager's
 * Instance finds or makes its scene object, and its Android side sends calls through the
 * AndroidBridge singleton, where the simulated device records them. The bridge picks its endpoint
 * class on first use, so tests change the device script and the settings before touching it.
 * Answers are fed back by calling the managers directly, and the ADParam tests cover reading and
 * writing the answer records.
 */
#include <gtest/gtest.h>

#include "game/services/bridge/ADParam.h"
#include "game/services/bridge/AndroidBridge.h"
#include "game/services/bridge/AndroidPlatforms.h"
#include "game/services/bridge/CoreManager.h"
#include "game/services/bridge/DeviceManagers.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/bridge/SimulatedDevice.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace qv::Pz {
namespace {

using platform::SceneObject;

// Touches neither a manager nor the bridge, which leaves each test free to script the device
// before anything is created.
class BridgeManagersTest : public platform::testing::WorldFixture {
  protected:
    platform::SimulatedDevice& device = platform::NativeBridge::Simulated();
};

TEST_F(BridgeManagersTest, AManagerIsCreatedOnceOnItsOwnObjectWithItsAndroidSide) {
    ToolManager* tool = ToolManager::Instance();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetSceneObject()->Name(), "ToolManager");
    // The tag is the class name cut at its last "Manager"; it leads to the class name
    // "Pz.ToolAndroid".
    EXPECT_EQ(tool->mTag, "Tool");
    EXPECT_NE(dynamic_cast<ToolAndroid*>(&tool->Interface()), nullptr);
    EXPECT_EQ(ToolManager::Instance(), tool);
    // Just two lines: creating a manager does not yet create the bridge.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Instance Name: ToolManager", "AssemblyCreate platform=ANDROID"}));
    // The first device call builds the bridge, so its two log lines follow at indexes 2 and 3.
    tool->ShockPhone();
    EXPECT_EQ(log.Messages()[2], "new Instance()");
    EXPECT_EQ(log.Messages()[3], "AndroidBridge endpoint: com.drelmax.game.AndroidBridge");
    ASSERT_EQ(device.Calls().size(), 1u);
    EXPECT_EQ(device.Calls()[0].endpoint, "com.drelmax.game.AndroidBridge");
    EXPECT_EQ(device.Calls()[0].method, "shockPhone");
}

TEST_F(BridgeManagersTest, AnExistingManagerIsTakenAndTwoAreReported) {
    // Added by hand, so Instance finds the component by its scene search and skips the creation
    // path with its tag and platform side.
    auto* first = SceneObject::Create("A")->AddComponent<PayManager>();
    SceneObject::Create("B")->AddComponent<PayManager>();
    // Instance takes the front of the search result, here the component that was added first.
    EXPECT_EQ(PayManager::Instance(), first);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"More than 1!"}));
}

TEST_F(BridgeManagersTest, OnlyTheQuitEndsTheManagersForGood) {
    TjManager* tj = TjManager::Instance();
    // Destruction at once matters: the next Instance call must already see the old manager gone.
    platform::DestroyImmediate(tj->GetSceneObject());
    TjManager* again = TjManager::Instance();
    ASSERT_NE(again, nullptr) << "a destroyed manager is made again";
    // The quit sets a flag kept per manager type and not in the object, so Instance returns null
    // from then on.
    world->Quit();
    EXPECT_EQ(TjManager::Instance(), nullptr);
}

// An empty endpoint means that no class was found; the warnings name each class that was looked up
// in vain, in lookup order.
struct EndpointCase {
    std::vector<std::string> classes;
    bool useFallback;
    std::string endpoint;
    std::vector<std::string> warnings, errors;
};
const std::string kPrimary = "com.drelmax.game.AndroidBridge", kFallback = "androidx.appcompat.app.nat.vm.AB";
const std::string kNoEndpoint = "AndroidBridge has no endpoint class: its calls do nothing";

class EndpointTest : public BridgeManagersTest, public ::testing::WithParamInterface<EndpointCase> {};

TEST_P(EndpointTest, TheEndpointIsChosenBySettingsAndWithoutOneCallsDoNothing) {
    const EndpointCase& c = GetParam();
    device.script.classes = c.classes;
    // Like the class list above, this must be set before the first Instance call, which chooses
    // the endpoint.
    AndroidBridge::Settings().useFallback = c.useFallback;
    AndroidBridge& bridge = AndroidBridge::Instance();
    EXPECT_EQ(bridge.EndpointClass(), c.endpoint);
    EXPECT_EQ(log.Warnings(), c.warnings);
    EXPECT_EQ(log.Errors(), c.errors);
    bridge.CallFun("shockPhone");
    // Without an endpoint the call is dropped and the device records nothing.
    EXPECT_EQ(device.Calls().size(), c.endpoint.empty() ? 0u : 1u);
}

// The four cases: the primary class wins when both exist; the fallback alone is ignored while not
// allowed; once allowed it is taken after one warning; with no class at all both lookups warn and
// the error follows.
INSTANTIATE_TEST_SUITE_P(
    Endpoints, EndpointTest,
    ::testing::Values(EndpointCase{{kPrimary, kFallback}, true, kPrimary, {}, {}},
                      EndpointCase{{kFallback},
                                   false,
                                   "",
                                   {"AndroidBridge:OnsingletonInit can't find '" + kPrimary + "'"},
                                   {kNoEndpoint}},
                      EndpointCase{{kFallback},
                                   true,
                                   kFallback,
                                   {"AndroidBridge:OnsingletonInit can't find '" + kPrimary + "'"},
                                   {}},
                      EndpointCase{{},
                                   true,
                                   "",
                                   {"AndroidBridge:OnsingletonInit can't find '" + kPrimary + "'",
                                    "AndroidBridge:OnsingletonInit can't find '" + kFallback + "'"},
                                   {kNoEndpoint}}));

TEST_F(BridgeManagersTest, WithoutAnActivityOnlyActivityCallsAreSkipped) {
    // Set before the bridge exists, because the missing activity is reported during its set-up.
    device.script.hasActivity = false;
    AndroidBridge& bridge = AndroidBridge::Instance();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"AndroidManger curActivity is null !"}));
    bridge.CallActivityFun("screenDebugDialog");
    EXPECT_EQ(bridge.CallFun<std::string>("getChannel"), "simulated");
    // The one recorded call is getChannel, which needs no activity; screenDebugDialog never
    // reached the device.
    EXPECT_EQ(device.Calls().size(), 1u);
}

TEST_F(BridgeManagersTest, GameConfigurationAnswersCompleteTheRequestsInOrder) {
    CoreManager* core = CoreManager::Instance();
    std::vector<std::string> answered;
    // Keeps the device silent, so the answers fed in below are the only ones.
    device.script.neverAnswer = true;
    core->InitGameConfig(
        2, [&](bool got) { answered.push_back(std::string("red packet ") + (got ? "got" : "not")); });
    core->InitGameConfig(
        1, [&](bool got) { answered.push_back(std::string("facade ") + (got ? "got" : "not")); });
    EXPECT_EQ(core->PendingGameConfigRequests(), 2u);
    // "0" means got and completes the oldest request, version 2; the following "1" means not got
    // and completes version 1. The third answer finds no request waiting and changes nothing.
    core->GetGameConfigCallBack("0");
    core->GetGameConfigCallBack("1");
    core->GetGameConfigCallBack("0");
    EXPECT_EQ(answered, (std::vector<std::string>{"red packet got", "facade not"}));
    EXPECT_EQ(device.CallsOf("initGameConfig")[0].Arg<int>(0), 2);
}

TEST_F(BridgeManagersTest, StatisticsMapsReachTheDeviceInTheirOrder) {
    // Called on the platform side itself, so the test covers the way from there to the device.
    TjManager::Instance()->Interface().TJCustomEvent("self_Start", {{"level", "3"}, {"start", "1"}});
    const auto calls = device.CallsOf("TJCustomEvent");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Arg<std::string>(0), "self_Start");
    EXPECT_EQ(calls[0].Arg<platform::NativeTextMap>(1),
              (platform::NativeTextMap{{"level", "3"}, {"start", "1"}}));
}

TEST(ADParam, ARecordReadsItsMembersAndKeepsTheDefaultsOfMissingOnes) {
    const ADParam blank;
    // The default result is a failure, so a record without adResult can never count as a success.
    EXPECT_EQ(blank.adResult, 1);
    EXPECT_FALSE(blank.GetIsPlayAgain());
    const std::optional<ADParam> read =
        ADParam::FromJson(R"({"adName":"x","ecpm":12,"rewardStatus":3,"sid":"s"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetPositionName(), "x");
    EXPECT_EQ(read->GetEcpm(), 12);
    EXPECT_EQ(read->GetSid(), "s");
    EXPECT_EQ(read->GetResult(), ADResult::Failed);
    // Writing, reading and writing again must give the same text, so no member is lost or altered
    // on the way.
    EXPECT_EQ(ADParam::FromJson(read->ToString())->ToString(), read->ToString());
    // 5 lies just past Stage3 at 4 and falls back to NoReward, the same as 0.
    for (const auto& [status, expected] :
         std::vector<std::pair<int, ADRewardStatus>>{{0, ADRewardStatus::NoReward},
                                                     {1, ADRewardStatus::Plaque},
                                                     {4, ADRewardStatus::Stage3},
                                                     {5, ADRewardStatus::NoReward}}) {
        ADParam param;
        param.rewardStatus = status;
        EXPECT_EQ(param.GetRewardStatus(), expected) << status;
    }
}

// JSON text is UTF-8: a text member that is not is left out with one line, the rest written.
TEST(ADParam, ATextMemberThatIsNotUtf8IsLeftOutOfTheRecordsText) {
    // These tests have no world fixture, so the log is captured here, before ToString writes its
    // error.
    platform::testing::LogCapture log;
    ADParam param;
    param.adName = "fast_mfzs";
    // The byte 0xFF cannot occur in valid UTF-8.
    param.msg = "bad\xFF";
    // Moved off its default of 1, so that Success after reading back proves the member was
    // written.
    param.adResult = 0;
    const std::string text = param.ToString();
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{
                  "ADParam: the member 'msg' is left out: it holds text that is not valid UTF-8"});
    const std::optional<ADParam> read = ADParam::FromJson(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->adName, "fast_mfzs");
    EXPECT_EQ(read->msg, "");
    EXPECT_EQ(read->GetResult(), ADResult::Success);
}

}  // namespace
}  // namespace qv::Pz
