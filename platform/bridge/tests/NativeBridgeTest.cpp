/*
 * Exercises the native bridge from both ends: calls going out to the simulated device and named
 * messages coming back to scene objects. A test scripts the device, calls it through the current
 * bridge and compares the immediate result. Later answers wait in the message queue until a Step
 * runs the next frame, where a receiver on the object of the addressed name notes what it hears.
 * Other tests send messages directly, which delivers them within the call, or put a second device
 * in place of the built-in one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/bridge/NativeBridge.h"
#include "platform/bridge/NativeMessages.h"
#include "platform/bridge/SimulatedDevice.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

// The defaulted comparison lets a test match a whole list of messages at once, so order, text and
// arrival frame are checked together.
struct Heard {
    std::string method, text;
    int frame;
    bool operator==(const Heard&) const = default;
};

class Listener final : public Cloneable<Listener>, public INativeMessageReceiver {
  public:
    // Returning false refuses the message, which leaves it without a taker just as a missing
    // object would. A refused message is not put in the list.
    bool OnNativeMessage(std::string_view method, const std::string& text) override {
        if (method == "Unknown") return false;
        heard.push_back({std::string(method), text, Time::FrameCount()});
        return true;
    }
    std::vector<Heard> heard;
};

class NativeBridgeTest : public testing::WorldFixture {
  protected:
    // The device that tests script and inspect. Calls go through NativeBridge::Current(), which is
    // this same device until a test installs another bridge.
    SimulatedDevice& device = NativeBridge::Simulated();

    NativeResult Call(std::string_view method, std::vector<NativeArg> args = {}) {
        return NativeBridge::Current().CallStatic(SimulatedDevice::kDefaultEndpoint, method, args);
    }
};

TEST_F(NativeBridgeTest, TheDeviceAnswersQueriesFromItsScriptAndRecordsEveryCall) {
    device.script.channel = "vivo";
    device.script.adReadyByName["fast"] = false;
    device.script.allowedInLevelByName["win"] = false;
    device.script.customSwitches["vlogo"] = "1";
    device.script.configValues["jg"] = "30";
    device.script.supportsExit = true;
    struct Case {
        std::string method;
        std::vector<NativeArg> args;
        NativeResult expected;
    };
    // The ad "other" and the level query "fail" have no entry of their own, so they take the
    // script's defaults, both true. A switch without an entry reads as an empty text, and a method
    // that returns nothing yields std::monostate.
    const std::vector<Case> cases = {
        {"getChannel", {}, std::string("vivo")},
        {"isAdReady", {std::string("fast")}, false},
        {"isAdReady", {std::string("other")}, true},
        {"isAdBeOpenInLevel", {std::string("win"), 3}, false},
        {"isAdBeOpenInLevel", {std::string("fail"), 3}, true},
        {"getCustomSwitch", {std::string("vlogo")}, std::string("1")},
        {"getCustomSwitch", {std::string("unknown")}, std::string()},
        {"getConfigValue", {std::string("jg")}, std::string("30")},
        {"isSupportExit", {}, true},
        {"shockPhone", {}, std::monostate{}},
    };
    for (const Case& c : cases) EXPECT_EQ(Call(c.method, c.args), c.expected) << c.method;
    NativeBridge::Current().CallActivity("screenDebugDialog", {});
    // Ten cases and the one activity call make eleven records. The check is an ASSERT because the
    // lines below index into the list.
    ASSERT_EQ(device.Calls().size(), cases.size() + 1);
    // Index 3 is the "win" query. Arg<int> would give 0 for a missing argument or one of another
    // kind, so reading 3 also shows that the number was recorded as an int.
    EXPECT_EQ(device.Calls()[3].endpoint, SimulatedDevice::kDefaultEndpoint);
    EXPECT_EQ(device.Calls()[3].Arg<int>(1), 3);
    EXPECT_EQ(device.Calls().back().endpoint, SimulatedDevice::kActivity);
    EXPECT_EQ(device.NamesOf("isAdReady"), (std::vector<std::string>{"fast", "other"}));
}

TEST_F(NativeBridgeTest, AnOpenedAdAnswersByNameAtTheNextFrameAndABannerStaysUp) {
    auto* listener = SceneObject::Create(SimulatedDevice::kAdTarget)->AddComponent<Listener>();
    Step();
    // Taken after the first Step, so the expected arrival is one frame later whatever the absolute
    // count is.
    const int opened = Time::FrameCount();
    Call("openAd", {std::string("banner")});
    Call("openAd", {std::string("fast")});
    EXPECT_TRUE(listener->heard.empty());
    Step();
    // One opened ad posts two messages, its start and then its end, and both arrive in the same
    // frame. The banner was opened first yet adds nothing to the list.
    EXPECT_EQ(listener->heard,
              (std::vector<Heard>{
                  {"AdStart", "true#fast", opened + 1},
                  {"VideoCallBack", R"({"adName":"fast","adResult":0,"isPlayAgain":1})", opened + 1}}));
    EXPECT_EQ(NativeMessages::PendingCount(), 0u);
}

TEST_F(NativeBridgeTest, ADeviceThatRecordsNoCallsAnswersThemAllTheSame) {
    auto* listener = SceneObject::Create(SimulatedDevice::kAdTarget)->AddComponent<Listener>();
    device.SetRecordsCalls(false);
    EXPECT_EQ(Call("isAdReady", {std::string("fast")}), NativeResult(true));
    Call("openAd", {std::string("fast")});
    NativeBridge::Current().CallActivity("screenDebugDialog", {});
    EXPECT_TRUE(device.Calls().empty());
    Step();
    // The two messages are the start and the end of the ad: leaving calls unrecorded does not hold
    // back the answers.
    EXPECT_EQ(listener->heard.size(), 2u);
    device.SetRecordsCalls(true);
    // Recording picks up from here, and the calls made in between are not added afterwards.
    Call("getChannel");
    EXPECT_EQ(device.NamesOf("getChannel").size(), 1u);
}

// An answer is JSON text: a name it cannot hold is left out, the rest of the answer still comes.
TEST_F(NativeBridgeTest, AnAdNameThatIsNotUtf8IsLeftOutOfItsAnswerAlone) {
    auto* listener = SceneObject::Create(SimulatedDevice::kAdTarget)->AddComponent<Listener>();
    Step();
    const int opened = Time::FrameCount();
    Call("openAd", {std::string("bad\xFF")});
    Call("openAd", {std::string("fast")});
    // The log shows the bad byte FF as the replacement character, EF BF BD in UTF-8, so the error
    // text itself is valid. Two messages carry this ad's answer, but the error is logged once.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Simulated device: the ad name \"bad\xEF\xBF\xBD\" is not valid "
                                        "UTF-8 text and is left out of its answer"}));
    Step();
    // The start message is plain text and passes the raw byte through. The end message is JSON and
    // loses its adName key, while the ad opened after it is answered in full.
    EXPECT_EQ(listener->heard,
              (std::vector<Heard>{
                  {"AdStart", "true#bad\xFF", opened + 1},
                  {"VideoCallBack", R"({"adResult":0,"isPlayAgain":1})", opened + 1},
                  {"AdStart", "true#fast", opened + 1},
                  {"VideoCallBack", R"({"adName":"fast","adResult":0,"isPlayAgain":1})", opened + 1}}));
}

TEST_F(NativeBridgeTest, NeverAnswerModeKeepsEveryLaterAnswerBack) {
    auto* core = SceneObject::Create(SimulatedDevice::kCoreTarget)->AddComponent<Listener>();
    device.script.gameConfigResult = "1";
    Call("initGameConfig", {2});
    Step(2);
    // No Step came before the call, so it was made in frame 0 and its answer arrives in frame 1,
    // the first of the two steps.
    EXPECT_EQ(core->heard, (std::vector<Heard>{{"GetGameConfigCallBack", "1", 1}}));
    device.script.neverAnswer = true;
    Call("initGameConfig", {2});
    Call("openAd", {std::string("fast")});
    // The fetch above was answered after one frame, so three frames would be enough for a
    // held-back fetch answer to reach the listener.
    Step(3);
    EXPECT_EQ(core->heard.size(), 1u);
    EXPECT_EQ(NativeMessages::PendingCount(), 0u);
}

TEST_F(NativeBridgeTest, AMessageNobodyTakesIsWarnedAbout) {
    SceneObject::Create("Target")->AddComponent<Listener>();
    EXPECT_TRUE(NativeMessages::Send("Target", "Known", "x"));
    // The object exists but its receiver refuses the name; in the next line no such object exists.
    // Both return false and give the same form of warning.
    EXPECT_FALSE(NativeMessages::Send("Target", "Unknown", "x"));
    EXPECT_FALSE(NativeMessages::Send("Nobody", "Known", "x"));
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"Native message Unknown has no receiver named Target",
                                        "Native message Known has no receiver named Nobody"}));
}

// Takes every message under its name, then destroys what it was given.
class Destroyer final : public Cloneable<Destroyer>, public INativeMessageReceiver {
  public:
    bool OnNativeMessage(std::string_view, const std::string&) override {
        journal->push_back(name);
        // The pointer is cleared before the destruction starts, because the object destroyed may
        // be this receiver or its owner. After the call no member may be touched, which is why the
        // name is noted first and a constant is returned.
        if (destroys) DestroyImmediate(std::exchange(destroys, nullptr));
        return true;
    }
    std::vector<std::string>* journal = nullptr;
    std::string name;
    Object* destroys = nullptr;
};

TEST_F(NativeBridgeTest, AReceiverDestroyedByAnEarlierOneTakesNothingAndTheOthersTakeItOnce) {
    struct Case {
        const char* name;
        int destroyed;  // by the first receiver; -1: their object
        std::vector<std::string> heard;
    };
    // A receiver notes its name before it destroys, so "first" is heard in every case. Destroying
    // itself leaves the other two to hear the message, destroying the second skips that one alone,
    // and destroying the object ends the delivery after the first.
    const Case cases[] = {
        {"itself", 0, {"first", "second", "third"}},
        {"the second", 1, {"first", "third"}},
        {"their object", -1, {"first"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> journal;
        SceneObject* target = SceneObject::Create("Target");
        std::vector<Destroyer*> receivers;
        for (const char* name : {"first", "second", "third"}) {
            receivers.push_back(target->AddComponent<Destroyer>());
            receivers.back()->journal = &journal;
            receivers.back()->name = name;
        }
        // The cast gives both branches the common type Object*, as a scene object and a component
        // pointer do not convert to each other.
        receivers[0]->destroys =
            c.destroyed < 0 ? static_cast<Object*>(target) : receivers[static_cast<size_t>(c.destroyed)];
        // The message counts as taken even when the object is gone by the end of the delivery,
        // since the first receiver accepted it.
        EXPECT_TRUE(NativeMessages::Send("Target", "Known", "x")) << c.name;
        EXPECT_EQ(c.heard, journal) << c.name;
        // Clears the name for the next round. With -1 the first receiver has already destroyed the
        // object, and it must not be destroyed twice.
        if (c.destroyed >= 0) DestroyImmediate(target);
    }
}

TEST_F(NativeBridgeTest, AnInstalledBridgeTakesOverUntilReset) {
    SimulatedDevice other;
    other.script.channel = "oppo";
    NativeBridge::Set(&other);
    EXPECT_EQ(NativeResultAs<std::string>(Call("getChannel")), "oppo");
    EXPECT_EQ(NativeResultAs<bool>(Call("getChannel")), false) << "a text read as a flag is the default";
    // Passing nullptr brings back the built-in device with its own script. It also has to happen
    // before the local device goes out of scope.
    NativeBridge::Set(nullptr);
    EXPECT_EQ(NativeResultAs<std::string>(Call("getChannel")), "simulated");
    // The third call came after the reset and went to the built-in device, so it is not among
    // these.
    EXPECT_EQ(other.Calls().size(), 2u);
}

}  // namespace
}  // namespace platform
