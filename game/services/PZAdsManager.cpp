/*
 * Opens rewarded, interstitial and banner ads through the native bridge, passes game events to the
 * statistics manager and tells which channel the build runs on. Rewarded videos and interstitials
 * go through OpenFullScreen, which stops game time, gives the bridge a callback and starts a
 * time-out; Settle takes whichever answer comes first, restores time and calls the caller back.
 * The answer to a rewarded video also starts the cool-down that holds interstitials back. Flags
 * and settings live in one Statics object apart from any instance, while routines and delayed
 * calls need the live instance that Awake sets.
 */
#include "game/services/PZAdsManager.h"

#include <memory>

#include "framework/ui/store/RewardedVideoProxy.h"
#include "game/common/GameTip.h"
#include "game/meta/CoinLevelButton.h"
#include "game/meta/QRBUIManager.h"
#include "game/services/DebugPanelOptions.h"
#include "game/services/GameTimeController.h"
#include "game/services/bridge/ADManager.h"
#include "game/services/bridge/CoreManager.h"
#include "game/services/bridge/DeviceManagers.h"
#include "game/services/bridge/Sound.h"
#include "game/services/hongbao/HongbaoCtrl.h"
#include "platform/core/CultureText.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/debug/BuildInfo.h"
#include "platform/debugpanel/DebugPanel.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"
#include "platform/routines/Routine.h"

namespace qv {

namespace {
// Holds the one live instance. It is created on first use, and the registered reset empties it, so
// a later Awake can claim the place again.
platform::Ref<PZAdsManager>& ThePZAdsManager() {
    static platform::Ref<PZAdsManager> instance;
    static platform::StaticReset::Registration reset([] { instance = nullptr; });
    return instance;
}

const char* Bool(bool value) { return value ? "True" : "False"; }
bool NoAds() { return DebugPanelOptions::NoAds(); }
bool Editor() { return platform::BuildInfo::IsEditor(); }

// Without a core manager the channel is an empty string, which matches none of the names asked for
// below.
std::string Channel() {
    Pz::CoreManager* core = Pz::CoreManager::Instance();
    return core ? core->GetChannel() : std::string();
}
bool ChannelIs(std::initializer_list<const char*> names) {
    const std::string channel = Channel();
    for (const char* name : names) {
        if (channel == name) return true;
    }
    return false;
}
// The channels on which every ad is answered at once without being shown.
bool AdFreeChannel() { return ChannelIs({"sucai", "common"}); }

// Null when there is no statistics manager; the senders below then drop their event silently.
Pz::TjBase* Statistics() {
    Pz::TjManager* tj = Pz::TjManager::Instance();
    return tj ? &tj->Interface() : nullptr;
}
void CustomEvent(const std::string& eventId, const platform::NativeTextMap& attributes = {}) {
    Pz::TjBase* tj = Statistics();
    if (!tj) return;
    // An event without attributes goes through the bridge's one-argument call instead of passing
    // an empty map.
    if (attributes.empty()) {
        tj->TJCustomEvent(eventId);
    } else {
        tj->TJCustomEvent(eventId, attributes);
    }
}

// The level counter the bridge judges interstitials by.
int CurrentLevel() { return CoinLevelButton::CurrentLevel(); }

// A full-screen ad in flight: answered once, by the bridge or by the time-out.
struct Request {
    std::string place;
    // Set by the first answer. The bridge's callback and the time-out share the request, so this
    // flag is what keeps the second of them from calling back again.
    bool answered = false;
    // Stays empty when the answer came before a time-out was started, or when there was no
    // instance to run one.
    platform::RoutineHandle timeout;
    std::function<void(Pz::ADResult, const Pz::ADParam*)> onAnswer;
};

// The full-screen ads in flight share one stop of the game: however they overlap, the time scale
// that held before the first comes back with the answer of the last.
struct FullScreenStop {
    // Full-screen ads opened and not yet answered. OpenFullScreen adds one and Settle takes one
    // away, so each path out of an open ad has to end in Settle.
    int open = 0;
    float timeScaleBefore = 1.0f;
};
FullScreenStop& TheStop() {
    static FullScreenStop stop;
    static platform::StaticReset::Registration reset([] { stop = FullScreenStop{}; });
    return stop;
}

// The single end of a request: marks it answered, stops its time-out, gives back game time when it
// was the last one open, then tells the caller. The param may be null, as it is after a time-out
// or without a bridge.
void Settle(const std::shared_ptr<Request>& request, Pz::ADResult result, const Pz::ADParam* param) {
    if (request->answered) return;
    request->answered = true;
    PZAdsManager* ads = PZAdsManager::instance();
    if (ads && request->timeout) ads->StopRoutine(request->timeout);
    FullScreenStop& stop = TheStop();
    // With ads A and B overlapping at a scale of 1, A's answer takes the count from 2 to 1 and the
    // game stays stopped; B's takes it to 0 and the scale returns to 1.
    if (--stop.open == 0) platform::Time::SetTimeScale(stop.timeScaleBefore);
    // Called last, with time already restored: if the callback opens another ad, that ad saves the
    // real time scale and not the 0 of this one.
    request->onAnswer(result, param);
}

platform::Routine AnswerTimeout(std::shared_ptr<Request> request, float seconds) {
    // Real seconds, because the ad has set the time scale to 0 and scaled time would not move on.
    co_await platform::RealSeconds(seconds);
    if (request->answered) co_return;
    // Takes the callback for this placement off the bridge before the request is counted as
    // failed.
    if (Pz::ADManager* manager = Pz::ADManager::Instance()) manager->RemoveCallBackFun(request->place);
    Pz::Extend::Sound::SoundOpen();
    platform::Log::Warning("PZAdsManager: no answer for " + request->place + " within " +
                           platform::CultureText::Float(seconds) + " s; counted as failed");
    // Cleared first, since Settle stops the routine held here and that would be the very routine
    // now running.
    request->timeout = {};
    Settle(request, Pz::ADResult::Failed, nullptr);
}

// Opens a full-screen ad with the game stopped; the time scale that held before comes back with
// the answer.
void OpenFullScreen(const std::string& place,
                    std::function<void(Pz::ADResult, const Pz::ADParam*)> onAnswer) {
    auto request = std::make_shared<Request>();
    request->place = place;
    request->onAnswer = std::move(onAnswer);
    FullScreenStop& stop = TheStop();
    // Only the first open ad saves the scale. A second one would read the 0 set by the first and
    // the game would stay stopped after both answers.
    if (stop.open++ == 0) stop.timeScaleBefore = platform::Time::TimeScale();
    platform::Time::SetTimeScale(0.0f);
    Pz::ADManager* manager = Pz::ADManager::Instance();
    if (!manager) {
        // Goes through Settle rather than calling back directly, so the stop counted above is
        // undone and time runs again.
        Settle(request, Pz::ADResult::NotReady, nullptr);
        return;
    }
    manager->OpenAd(
        place, [request](Pz::ADResult result, const Pz::ADParam* param) { Settle(request, result, param); });
    PZAdsManager* ads = PZAdsManager::instance();
    // The bridge may answer inside OpenAd, and then no time-out is needed. Without an instance
    // there is nothing to run the routine on, and the bridge's answer alone ends the request.
    if (!request->answered && ads)
        request->timeout = ads->StartRoutine(AnswerTimeout(request, PZAdsManager::statics().answerTimeout));
}

void Readiness(const std::string& place, bool ready) {
    platform::Log::Message("广告是否准备好：" + place + "," + Bool(ready));
}
// A missing bridge counts as not ready.
bool BridgeReady(const std::string& place) {
    Pz::ADManager* manager = Pz::ADManager::Instance();
    return manager && manager->IsAdReady(place);
}
}  // namespace

PZAdsManager::Statics& PZAdsManager::statics() {
    static Statics state;
    // The reset assigns into the same object, so references to it, such as the one GetADIcon keeps
    // across its waits, still point at the live state.
    static platform::StaticReset::Registration reset([] { state = Statics{}; });
    return state;
}

PZAdsManager* PZAdsManager::instance() { return ThePZAdsManager().Get(); }

void PZAdsManager::Awake() {
    // A second instance, for example from a scene loaded again, destroys its own scene object and
    // leaves before it can replace the instance or the store's facade.
    if (PZAdsManager* existing = instance(); existing && existing != this) {
        platform::Destroy(GetSceneObject());
        return;
    }
    ThePZAdsManager() = this;
    platform::DontDestroyOnLoad(GetSceneObject());
    varnel::RewardedVideoProxy::SetFacade(this);
}

// Adapts the store's one-flag callback to showRewarded by dropping the play-again flag. As there,
// a video that is not ready never calls onEnded.
void PZAdsManager::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onEnded) {
    showRewarded(placement, [onEnded = std::move(onEnded)](bool success, bool) {
        if (onEnded) onEnded(success);
    });
}

void PZAdsManager::Start() {
    // An instance that Awake turned away stops here, so the home event, the banner and the icon
    // request are not made a second time.
    if (instance() != this) return;
    // The push item, banner and hongbao check wait for a delay of 2, while the home event and the
    // icon request start at once.
    BehaviourExt::InvokeAfter(*this, 2.0f, [this] {
        if (pZPushItem) pZPushItem->Show();
        showBanner();
        CheckHongbao();
    });
    OnHome();
    StartRoutine(GetADIcon());
    platform::DebugPanel::SetEntryTriggerEnabled(IsTest());
}

void PZAdsManager::showRewarded(const std::string& place, std::function<void(bool, bool)> onCloseCallback) {
    // Checked before readiness, so without ads the caller gets its reward at once: success is
    // true, play-again is false, and no cool-down starts.
    if (NoAds() || AdFreeChannel()) {
        if (onCloseCallback) onCloseCallback(true, false);
        return;
    }
    if (!isRewardedAvailable(place)) {
        platform::Log::Message("准备打开视频 视频没有准备好" + place);
        return;
    }
    platform::Log::Message("准备打开视频" + place);
    OpenFullScreen(place, [onCloseCallback](Pz::ADResult result, const Pz::ADParam* param) {
        const bool success = result == Pz::ADResult::Success;
        // A time-out or a missing bridge gives a null param, which counts as no second ad.
        const bool playAgain = param && param->GetIsPlayAgain();
        platform::Log::Message(std::string("打开视频") + (success ? "成功" : "失败") + ",二次广告：" +
                               Bool(playAgain));
        if (onCloseCallback) onCloseCallback(success, playAgain);
        PZAdsManager* ads = instance();
        if (!ads) return;
        Statics& state = statics();
        // Restarts the cool-down from this answer, whether the video succeeded or failed. With
        // answers at 0 s and 6 s, the first routine would lift the block at 10 s; stopping it
        // moves that to 16 s.
        if (state.settingInterstitialTime) ads->StopRoutine(state.settingInterstitialTime);
        state.settingInterstitialTime = ads->StartRoutine(ads->SetInterstitialTime());
        // The second-ad bonus belongs to a watched video only.
        if (success && (playAgain || Editor())) {
            BehaviourExt::InvokeAfter(*ads, 2.0f, [] {
                GameTip::ShowTip("获得1200金币!");
                if (QRBUIManager* hub = QRBUIManager::instance()) hub->AddCoins(1200);
            });
        }
    });
}

// The order of the checks decides the answer: no-ads mode gives true even in the editor, and the
// editor's simulated flag comes before the channel check.
bool PZAdsManager::isRewardedAvailable(const std::string& place) {
    if (NoAds()) return true;
    if (Editor()) {
        Readiness(place, statics().isInternetReady);
        return statics().isInternetReady;
    }
    if (AdFreeChannel()) return true;
    const bool ready = BridgeReady(place);
    Readiness(place, ready);
    return ready;
}

bool PZAdsManager::isRewardedAvailableImmediately_event(const std::string& place) {
    // The editor is asked first here, so its simulated flag decides even in no-ads mode, and no
    // event is sent.
    if (Editor()) {
        Readiness(place, statics().isInternetReady);
        return statics().isInternetReady;
    }
    if (NoAds() || AdFreeChannel()) return true;
    const bool ready = BridgeReady(place);
    Readiness(place, ready);
    // Only readiness reported by the bridge is counted; the shortcuts above return before the
    // event.
    if (ready) OnShowRewardedVideoBtn(place);
    return ready;
}

// The return value says whether an ad was opened, the callback how it ended. With ads switched off
// the two differ: the callback hears true while the method returns false.
bool PZAdsManager::showInterstitial(const std::string& place, std::function<void(bool)> onCloseCallback) {
    Statics& state = statics();
    if (!state.canShowInterstitial) return false;
    if (NoAds() || AdFreeChannel()) {
        if (onCloseCallback) onCloseCallback(true);
        return false;
    }
    Pz::ADManager* manager = Pz::ADManager::Instance();
    // The bridge decides by placement and current level; a refusal is reported to the callback as
    // false.
    if (!manager || !manager->IsAdBeOpenInLevel(place, CurrentLevel())) {
        if (onCloseCallback) onCloseCallback(false);
        return false;
    }
    // Has to be read before OpenFullScreen, which sets the scale to 0 and would make this true
    // each time.
    state.isStopGame = platform::Time::TimeScale() == 0.0f;
    OpenFullScreen(place, [onCloseCallback](Pz::ADResult result, const Pz::ADParam*) {
        if (onCloseCallback) onCloseCallback(result == Pz::ADResult::Success);
    });
    return true;
}

// Keeps canShowInterstitial false while it waits. The handle is cleared at the end, so the next
// rewarded answer does not try to stop a finished routine.
platform::Routine PZAdsManager::SetInterstitialTime() {
    statics().canShowInterstitial = false;
    co_await platform::RealSeconds(10.0f);
    statics().canShowInterstitial = true;
    statics().settingInterstitialTime = {};
}

void PZAdsManager::showBanner() {
    if (NoAds()) return;
    if (Pz::ADManager* manager = Pz::ADManager::Instance()) manager->OpenAd(kBanner);
}

// Has no no-ads check, unlike showBanner, so a banner opened before ads were switched off can
// still be closed.
void PZAdsManager::hideBanner() {
    if (Pz::ADManager* manager = Pz::ADManager::Instance()) manager->CloseAd(kBanner);
}

void PZAdsManager::showOriginAds(const std::string& place) {
    if (originAds) originAds->ShowAds(place);
}

void PZAdsManager::hideOriginAds(const std::string& place) { OriginAdsRect::CloseAds(place); }

void PZAdsManager::showPzPushItem() {
    if (pZPushItem) pZPushItem->Show();
}

void PZAdsManager::hidePzPushItem() {
    if (pZPushItem) pZPushItem->Close();
}

bool PZAdsManager::IsCommonChannel() { return ChannelIs({"common"}); }
bool PZAdsManager::IsSucaiChannel() { return ChannelIs({"sucai"}); }
bool PZAdsManager::Is4399Channel() { return ChannelIs({"ad4399"}); }
bool PZAdsManager::IsHuaweiChannel() { return ChannelIs({"huawei"}); }
bool PZAdsManager::IsMeizuChannel() { return ChannelIs({"meizu"}); }
bool PZAdsManager::IsXiaoMiChannel() { return ChannelIs({"xiaomily", "xiaomi"}); }
// This check and the next two are true in the editor whatever the channel, so several channel
// answers can hold there at once.
bool PZAdsManager::IsOppoChannel() { return Editor() || ChannelIs({"oppo", "oppo2", "oppoml", "oppomj"}); }
bool PZAdsManager::IsOpposdChannel() { return Editor() || ChannelIs({"opposd"}); }
bool PZAdsManager::IsVivoChannel() { return Editor() || ChannelIs({"vivo", "vivosd", "vivoml"}); }
// The catch-all: true for a channel outside these nine names, which includes the empty channel of
// a missing core manager.
bool PZAdsManager::IsZTGChannel() {
    return !ChannelIs({"xiaomily", "xiaomi", "meizu", "oppo", "vivo", "common", "sucai", "huawei", "ad4399"});
}

bool PZAdsManager::IsTest() {
    if (Editor()) return true;
    Pz::CoreManager* core = Pz::CoreManager::Instance();
    const std::string project = core ? core->GetPrjid() : std::string();
    for (const std::string& id : statics().testProjectIds) {
        // Empty ids are skipped, because a missing core manager gives an empty project id and the
        // two would match.
        if (!id.empty() && id == project) return true;
    }
    return IsSucaiChannel();
}

void PZAdsManager::OnHome() {
    platform::Log::Message("--OnHome ");
    CustomEvent("app_home_show");
}

void PZAdsManager::OnLoading() {
    platform::Log::Message("--OnLoading ");
    CustomEvent("app_loading_show");
}

void PZAdsManager::OnLevelStart(int level) {
    platform::Log::Message("--OnLevelStart level:" + std::to_string(level));
    if (Pz::TjBase* tj = Statistics()) tj->StartLevel(std::to_string(level));
}

void PZAdsManager::OnLevelWin(int level) {
    platform::Log::Message("--OnLevelWin level:" + std::to_string(level));
    if (Pz::TjBase* tj = Statistics()) tj->FinishLevel(std::to_string(level), "0");
}

void PZAdsManager::OnLevelFail(int level) {
    platform::Log::Message("--OnLevelFail level:" + std::to_string(level));
    if (Pz::TjBase* tj = Statistics()) tj->FailLevel(std::to_string(level), "0");
}

void PZAdsManager::OnSelf_inGame(int level, int result) {
    platform::Log::Message("--self_InGame level:" + std::to_string(level) + ",result " +
                           std::to_string(result));
    CustomEvent("self_InGame", {{"level", std::to_string(level)}, {"result", std::to_string(result)}});
}

void PZAdsManager::OnSelf_Start(int level, int start) {
    platform::Log::Message("--self_Start level:" + std::to_string(level) + ",start " + std::to_string(start));
    CustomEvent("self_Start", {{"level", std::to_string(level)}, {"start", std::to_string(start)}});
}

void PZAdsManager::OnShowRewardedVideoBtn(const std::string& tag) {
    CustomEvent("ad_video_ready", {{"ad_pos", tag}});
}

platform::Routine PZAdsManager::GetADIcon() {
    co_await platform::NextFrame();
    Statics& state = statics();
    // Starting from 0 with a limit of 3, the loop reads the switch up to four times. The counter
    // lives in Statics, so a later run goes on from the old count.
    while (state.CurRequsetTimes <= state.RequestTimes) {
        ++state.CurRequsetTimes;
        Pz::CoreManager* core = Pz::CoreManager::Instance();
        const std::string answer = core ? core->GetCustomSwitch("vlogo") : std::string();
        // Only "0" and "1" count as answers. Anything else is retried, and when the tries run out
        // showADIcon keeps the value it had, which is true at first.
        if (answer == "0" || answer == "1") {
            state.showADIcon = answer == "1";
            break;
        }
        platform::Log::Error("视频图标 获取失败" + std::to_string(state.CurRequsetTimes));
        co_await platform::Seconds(3.0f);
    }
    if (Editor()) state.showADIcon = false;
    platform::Log::Message(std::string("视频图标开关:") + Bool(state.showADIcon));
    // Raised once per run, after success and after giving up alike, so listeners can read
    // showADIcon when it fires.
    state.OnGetADIconSwitch.Raise();
}

void PZAdsManager::CheckHongbao() {
    // Through IsOpposdChannel this also runs in the editor.
    if (IsOpposdChannel()) HongbaoStarter::HongbaoCtrl::CheckShowHongbao();
}

// The entry of the day is the network clock's to store: judged here from the same stored entry and
// the same clock, both flags agree.
void PZAdsManager::InitData() {
    Statics& state = statics();
    state.TimeEnterGameToday = GameTimeController::CurrentNow();
    const platform::DateTime last = GameTimeController::EntryStoredBeforeThisRun();
    // Compares with the midnight after the stored entry. With an entry on day 3 at 18:00 the limit
    // is day 4 at 00:00: day 3 at 23:00 gives false, day 4 at 08:00 gives true.
    state.IsFirstTimeEnterGameToday = state.TimeEnterGameToday > last.Date().AddDays(1);
}

void PZAdsManager::GetGameParamInfo() {
    Pz::CoreManager* core = Pz::CoreManager::Instance();
    if (!core) return;
    core->InitGameConfig(1, [](bool result) {
        // Asked for again, since the answer may arrive later and the manager found above is not
        // captured. If it is gone, the values are logged as empty.
        Pz::CoreManager* answered = Pz::CoreManager::Instance();
        std::string line = std::string("GetGameParamInfo,result: ") + Bool(result);
        for (const char* key : {"jg", "op", "lt", "xts", "hd"})
            line += std::string(",") + key + ":" + (answered ? answered->GetConfigValue(key) : std::string());
        platform::Log::Message(line);
    });
}

platform::DateTime PZAdsManager::StrToDateTime(const std::string& text) {
    return GameTimeController::StrToDateTime(text);
}

std::string PZAdsManager::DateTimeToStr(const platform::DateTime& date) {
    return GameTimeController::DateTimeToStr(date);
}

}  // namespace qv
