/*
 * Drives the ad manager against a simulated device and checks what comes out: callbacks, recorded
 * device calls, log lines and the global audio pause. An open call reaches the device, whose
 * scripted answer arrives on a later Step; other tests feed answer texts straight into
 * VideoCallBack or AdStart. The rectangle fixture builds on the base one to check how a UI
 * rectangle becomes the pixel arguments of a native ad.
 */
#include <gtest/gtest.h>

#include "game/services/bridge/ADManager.h"
#include "platform/audio/GlobalAudio.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/bridge/SimulatedDevice.h"
#include "platform/debug/BuildInfo.h"
#include "platform/objects/SceneObject.h"
#include "platform/rendering/Screen.h"
#include "platform/testing/WorldFixture.h"

namespace qv::Pz {
namespace {

using platform::SceneObject;

// One callback as a comparable value: the record is reduced to whether there was one, which tells
// a device answer from a refusal made without one.
struct Heard {
    ADResult result;
    bool hadRecord;
    bool operator==(const Heard&) const = default;
};

class ADManagerTest : public platform::testing::WorldFixture {
  protected:
    // The body runs after the member initialisers, so the manager already exists here. Editor mode
    // must be off before a test asks for readiness, because the editor answers true without asking
    // the device.
    ADManagerTest() { platform::BuildInfo::SetIsEditor(false); }

    // The callback captures the fixture and appends in order of arrival, so one heard list can
    // take the answers of several opens.
    ADManager::ADCallback Recorder() {
        return [this](ADResult result, const ADParam* param) { heard.push_back({result, param != nullptr}); };
    }

    platform::SimulatedDevice& device = platform::NativeBridge::Simulated();
    ADManager* ads = ADManager::Instance();
    std::vector<Heard> heard;
};

TEST_F(ADManagerTest, AnAdThatIsNotReadyAnswersAtOnceButTheBannerOpensRegardless) {
    device.script.adReady = false;
    ads->OpenAd("fast_mfzs", Recorder());
    // No Step is needed: the refusal arrives inside OpenAd, with a null record because there was
    // no device answer to read.
    EXPECT_EQ(heard, (std::vector<Heard>{{ADResult::NotReady, false}}));
    ads->OpenAd("banner");
    EXPECT_EQ(device.NamesOf("openAd"), (std::vector<std::string>{"banner"}));
    // The banner's readiness is queried too, but the false answer does not stop its open call.
    EXPECT_EQ(device.NamesOf("isAdReady"), (std::vector<std::string>{"fast_mfzs", "banner"}));
    EXPECT_FALSE(platform::GlobalAudio::IsPaused());
}

TEST_F(ADManagerTest, TheResultCodeOfTheAnswerMapsToTheResult) {
    struct Case {
        const char* answer;
        ADResult result;
        bool playAgain;
    };
    // isPlayAgain reads inverted: 0 gives true and 1 gives false, while a missing member also
    // gives false. The 7 is a sample code that is neither 0 nor 1 and maps to NotReady.
    const Case cases[] = {
        {R"({"adName":"a","adResult":0,"isPlayAgain":0})", ADResult::Success, true},
        {R"({"adName":"a","adResult":1,"isPlayAgain":1})", ADResult::Failed, false},
        {R"({"adName":"a","adResult":7})", ADResult::NotReady, false},
    };
    for (const Case& c : cases) {
        // Left empty until the callback runs, so a callback that was never called cannot pass for
        // a result.
        std::optional<ADResult> result;
        bool playAgain = false;
        ads->AddCallBackFun("a", [&](ADResult r, const ADParam* param) {
            result = r;
            playAgain = param->GetIsPlayAgain();
        });
        ads->VideoCallBack(c.answer);
        EXPECT_EQ(result, c.result) << c.answer;
        EXPECT_EQ(playAgain, c.playAgain) << c.answer;
        // Answering consumes the callback, so the next case starts from an empty registration
        // under the same name.
        EXPECT_FALSE(ads->HasCallBackFun("a"));
    }
}

TEST_F(ADManagerTest, TwoOpensOfOneAdAreBothAnsweredByItsOneAnswerWhichRestoresTheAudio) {
    ads->OpenAd("fast_mfzs", Recorder());
    // The pause starts with the open call itself, before the device has answered.
    EXPECT_TRUE(platform::GlobalAudio::IsPaused());
    // This callback joins the one already waiting under the name instead of replacing it, so both
    // are heard below.
    ads->OpenAd("fast_mfzs", Recorder());
    // The simulated device delivers its answer here, not inside OpenAd.
    Step();
    EXPECT_EQ(heard, (std::vector<Heard>{{ADResult::Success, true}, {ADResult::Success, true}}));
    EXPECT_FALSE(ads->HasCallBackFun("fast_mfzs"));
    EXPECT_FALSE(platform::GlobalAudio::IsPaused());
    EXPECT_EQ(log.Messages().back(),
              R"(ADManager param = {"adName":"fast_mfzs","adResult":0,"isPlayAgain":1})");
    // A second answer finds no callback left under the name, so the count stays at two.
    ads->VideoCallBack(R"({"adName":"fast_mfzs","adResult":0})");
    EXPECT_EQ(heard.size(), 2u) << "answered once";
}

TEST_F(ADManagerTest, AnAdThatStartsWhilePausedLeavesTheAudioPaused) {
    // Set before the ad starts, so paused is the state to be given back after it; the test above
    // begins unpaused and ends unpaused.
    platform::GlobalAudio::SetPaused(true);
    ads->OpenAd("fast_mfzs", Recorder());
    Step();
    EXPECT_TRUE(platform::GlobalAudio::IsPaused());
}

TEST_F(ADManagerTest, AnswersThatAreNotRecordsAreLeftAside) {
    // The empty name matters for the blank answer further down: it is read as a default record,
    // whose result goes to the callback registered under "".
    ads->AddCallBackFun("", Recorder());
    ads->AddCallBackFun("a", Recorder());
    ads->VideoCallBack("1#2#3#4#5#6");
    ads->VideoCallBack("not json");
    ads->VideoCallBack("[0]");
    EXPECT_TRUE(heard.empty());
    // Three unreadable answers leave two errors, so at least one of them is dropped without an
    // error.
    EXPECT_EQ(log.Errors().size(), 2u);
    ads->VideoCallBack("  ");
    EXPECT_EQ(heard, (std::vector<Heard>{{ADResult::Failed, true}}))
        << "a blank answer is the default record";
    ads->AddCallBackFun("a", {});
    EXPECT_EQ(log.Errors().back(), "AddCallBackFun callBackFun is null !");
}

// A member of another type keeps its default and is named once; the rest of the answer, its result
// above all, reaches the game. A result that cannot be read stays a failure.
TEST_F(ADManagerTest, AMemberThatCannotBeReadCostsOnlyItself) {
    // Starts with the quote that closes the field name, so each case only has to supply the text
    // up to that name.
    constexpr const char* kNumber = "' is not a whole number in the int range and keeps its default";
    struct Case {
        // A JSON fragment without braces or a leading comma, since it is spliced in behind the
        // fixed members of the answer.
        const char* members;
        std::string error;
        ADResult result;
    };
    // Each case holds one unreadable member: a number written as text, a fraction, an array, a
    // number where text belongs, or 4294967296, which is above the int maximum of 2147483647. Only
    // an unreadable adResult changes the outcome, because its default of 1 means Failed.
    const Case cases[] = {
        {R"("adResult":0,"ecpm":"12.5")", std::string("ADParam: the field 'ecpm") + kNumber,
         ADResult::Success},
        {R"("adResult":0,"ecpm":12.5)", std::string("ADParam: the field 'ecpm") + kNumber, ADResult::Success},
        {R"("adResult":0,"status":4294967296)", std::string("ADParam: the field 'status") + kNumber,
         ADResult::Success},
        {R"("adResult":0,"code":"200")", std::string("ADParam: the field 'code") + kNumber,
         ADResult::Success},
        {R"("adResult":0,"msg":42)", "ADParam: the field 'msg' is not a text and keeps its default",
         ADResult::Success},
        {R"("adResult":0,"rewardStatus":"2")", std::string("ADParam: the field 'rewardStatus") + kNumber,
         ADResult::Success},
        {R"("adResult":"0")", std::string("ADParam: the field 'adResult") + kNumber, ADResult::Failed},
        {R"("adResult":0.5)", std::string("ADParam: the field 'adResult") + kNumber, ADResult::Failed},
        {R"("adResult":[0])", std::string("ADParam: the field 'adResult") + kNumber, ADResult::Failed},
    };
    for (const Case& c : cases) {
        // Each case expects exactly one error, so the lines of the previous case have to go first.
        log.Clear();
        std::optional<ADResult> result;
        ADParam read;
        ads->AddCallBackFun("fast_mfzs", [&](ADResult r, const ADParam* param) {
            result = r;
            // Copied so that the members can be checked after the callback has returned.
            if (param) read = *param;
        });
        // The first case becomes
        // {"adName":"fast_mfzs","isPlayAgain":0,"sid":"s","adResult":0,"ecpm":"12.5"}.
        ads->VideoCallBack(std::string(R"({"adName":"fast_mfzs","isPlayAgain":0,"sid":"s",)") + c.members +
                           "}");
        EXPECT_EQ(result, c.result) << c.members;
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.error}) << c.members;
        // In each case this member and the three below are either absent or unreadable, so their
        // defaults hold throughout the table.
        EXPECT_EQ(read.ecpm, 0) << c.members;
        EXPECT_EQ(read.status, 0) << c.members;
        EXPECT_EQ(read.code, 0) << c.members;
        EXPECT_EQ(read.msg, "") << c.members;
        EXPECT_TRUE(read.GetIsPlayAgain()) << "the other members are read: " << c.members;
        EXPECT_EQ(read.GetSid(), "s") << c.members;
        EXPECT_FALSE(ads->HasCallBackFun("fast_mfzs")) << c.members;
    }
}

TEST_F(ADManagerTest, TheAnswerLogHidesTradeAndSessionIds) {
    // The trade id contains an escaped quote and the sid is a bare number: masking must not stop
    // at the inner quote and must cover values that are not text. No callback is registered, yet
    // the answer is still logged.
    ads->VideoCallBack(R"({"adName":"a","tradeId":"T-12\"3","sid":42,"ecpm":5})");
    EXPECT_EQ(log.Messages().back(),
              R"(ADManager param = {"adName":"a","tradeId":"***","sid":"***","ecpm":5})");
}

TEST_F(ADManagerTest, AStartAnswerCallsTheStartCallbackOfTheAdItNames) {
    struct Case {
        const char* text;
        // Empty when the start callback must not be called at all.
        std::optional<bool> playEnable;
    };
    // The word before the # has to be exactly "true" to enable play, so "yes" counts as false.
    // Without a # part, or with another ad's name behind it, the callback is not called.
    const Case cases[] = {{"true#fast", true},    {"false#fast", false},        {"yes#fast", false},
                          {"true", std::nullopt}, {"true#other", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) {
        std::optional<bool> heardStart;
        ads->AddPlayCallBackFun("fast", [&](bool playEnable, const std::string& name) {
            EXPECT_EQ(name, "fast");
            heardStart = playEnable;
        });
        ads->AdStart(c.text);
        EXPECT_EQ(heardStart, c.playEnable) << c.text;
        // The texts that name no matching ad leave the callback waiting with a reference to this
        // turn's heardStart, so it has to be used up before that variable goes out of scope.
        ads->AdStart("true#fast");  // clears what is left for the next case
    }
    EXPECT_TRUE(log.Contains("AdStart param = yes#fast"));
}

class NativeRectTest : public ADManagerTest {
  protected:
    // A 400 by 800 canvas, centred, and a 100 by 50 rectangle whose top-left corner stands `inset`
    // from the canvas's top-left corner.
    platform::RectTransform& Rect(float inset) {
        auto* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
        canvas->AddComponent<platform::RectTransform>()->sizeDelta = {400, 800};
        // Parented to the canvas, so the position set below is measured from the canvas's centre.
        auto* panel = SceneObject::Create("Panel", &canvas->GetTransform());
        auto* rect = panel->AddComponent<platform::RectTransform>();
        rect->sizeDelta = {100, 50};
        // Puts the pivot on the top-left corner, which makes the local position the position of
        // that corner.
        rect->pivot = {0, 1};
        // With y pointing up, the top-left corner of the centred canvas is (-200, 400); an inset
        // of 100 places the panel at (-100, 300).
        panel->GetTransform().SetLocalPosition({-200 + inset, 400 - inset, 0});
        return *rect;
    }
};

TEST_F(NativeRectTest, ARectangleBecomesScreenPixelsMeasuredFromTheTopLeft) {
    struct Case {
        float inset;
        int screenWidth, screenHeight;
        // Width, height, x and y in the order the device receives them.
        std::vector<int> pixels;
    };
    // A 400 by 800 screen matches the canvas one to one. At 800 by 1600 the scale is 2, so the 100
    // by 50 panel at inset 100 becomes 200 by 100 at (200, 200).
    const Case cases[] = {{0, 400, 800, {100, 50, 0, 0}},
                          {100, 400, 800, {100, 50, 100, 100}},
                          {100, 800, 1600, {200, 100, 200, 200}}};
    for (const Case& c : cases) {
        platform::Screen::SetSize(c.screenWidth, c.screenHeight);
        // Drops the previous case's call, so that exactly one is expected below.
        device.ClearCalls();
        ads->OpenYsAd(Rect(c.inset), "load_msg");
        const auto calls = device.CallsOf("openYsAd");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].Arg<std::string>(0), "load_msg");
        EXPECT_EQ((std::vector<int>{calls[0].Arg<int>(1), calls[0].Arg<int>(2), calls[0].Arg<int>(3),
                                    calls[0].Arg<int>(4)}),
                  c.pixels)
            << c.inset << " " << c.screenWidth;
        EXPECT_EQ(calls[0].Arg<int>(5), 1) << "pixels";
    }
    const std::vector<std::string> lines = log.Messages();
    // The last three lines belong to the last case and show both stages: canvas units first, then
    // the doubled pixel values.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{
                  "ConvertNativeParam: width:100 height:50 x:100 y:100 winWidth:400 winHeight:800",
                  "winSizeW:400 winSizeH:800", "openYsAd: w: 200  h:100  x:200  y:200, 800,1600"}));
    // No helper object of this name may remain in the scene after a conversion.
    EXPECT_EQ(SceneObject::Find("temp"), nullptr);
}

TEST_F(NativeRectTest, WithoutACanvasEveryValueIsZero) {
    auto* rect = SceneObject::Create("Loose")->AddComponent<platform::RectTransform>();
    rect->sizeDelta = {100, 50};
    // The call still reaches the device, with zeros in place of the 100 by 50 size.
    ads->OpenYsAd(*rect, "load_msg");
    const auto calls = device.CallsOf("openYsAd");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Arg<int>(1), 0);
    EXPECT_EQ(calls[0].Arg<int>(3), 0);
}

TEST_F(NativeRectTest, ANativeAdWaitsForReadinessAndCloseEndsTheWait) {
    device.script.adReadyByName["mini_video"] = false;
    platform::RectTransform& rect = Rect(0);
    ads->OpenYsAdWhenReady(rect, "mini_video");
    // The repeat only warns and starts no second wait, which is why three readiness queries are
    // counted below and not six.
    ads->OpenYsAdWhenReady(rect, "mini_video");
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"Don't open same positionName repeated!"}));
    Step(130, 0.02f);  // 2.6 s: asked at once and at 1 s and 2 s
    EXPECT_EQ(device.NamesOf("isAdReady").size(), 3u);
    device.script.adReadyByName["mini_video"] = true;
    // One more second brings the clock to 3.6 s, past the check due at 3 s.
    Step(50, 0.02f);
    EXPECT_EQ(device.NamesOf("openYsAd"), (std::vector<std::string>{"mini_video"}));
    EXPECT_TRUE(log.Contains("ExecuteWhenAdReady callback"));
    EXPECT_FALSE(ads->IsWaitingForReady("mini_video"));

    device.script.adReadyByName["mini_video"] = false;
    ads->OpenYsAdWhenReady(rect, "mini_video");
    // Closing cancels the wait and also sends closeAd to the device, although the ad never opened.
    ads->CloseAd("mini_video");
    device.script.adReadyByName["mini_video"] = true;
    // Two seconds would cover the next one-second checks, so a wait that survived the close would
    // open the ad here.
    Step(100, 0.02f);
    EXPECT_EQ(device.NamesOf("openYsAd").size(), 1u) << "closed while waiting: never opens";
    EXPECT_EQ(device.NamesOf("closeAd"), (std::vector<std::string>{"mini_video"}));
}

TEST_F(ADManagerTest, TheEditorCountsEveryAdAsReady) {
    device.script.adReady = false;
    // Overrides the fixture's setting; the empty query list below shows that the true comes from
    // the manager and not from the device.
    platform::BuildInfo::SetIsEditor(true);
    EXPECT_TRUE(ads->IsAdReady("fast"));
    EXPECT_TRUE(device.NamesOf("isAdReady").empty());
}

}  // namespace
}  // namespace qv::Pz
