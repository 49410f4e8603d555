/*
 * Keeps the game's clock and finds the first entry of each day. A routine asks a web server for
 * its date until one reply succeeds; from then on the time is that reply plus the real seconds
 * passed since. The first outcome, good or bad, records the entry of the day and starts a second
 * routine that watches for midnight. Entry times, flags and events are shared statics, so they can
 * be read without a live controller, and the last entry is kept in the preferences.
 */
#include "game/services/GameTimeController.h"

#include <algorithm>
#include <optional>

#include "game/services/DebugPanelOptions.h"
#include "platform/core/DateText.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticReset.h"
#include "platform/io/Prefs.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlText.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {
struct Statics {
    platform::Ref<GameTimeController> instance;
    platform::DateTime timeEnterGameToday;
    platform::DateTime timeLastEnterGame;
    platform::DateTime timeNextResetGame;
    bool isFirstTimeEnterGameToday = false;
    // Empty until first asked for, then fixed for the run, whatever is stored later.
    std::optional<platform::DateTime> storedBeforeThisRun;
    platform::Event<> onGotInternetTime;
    platform::Event<bool> onFinishedInit;
    platform::Event<> onChangeToNextDay;
};
Statics& TheStatics() {
    static Statics statics;
    static platform::StaticReset::Registration reset([] { statics = Statics{}; });
    return statics;
}
platform::DateTime StoredEntry() {
    return GameTimeController::StrToDateTime(
        platform::Prefs::GetString(GameTimeController::kLastEntryKey, GameTimeController::kNoEntry));
}
// The stored entry never moves back, and only a text the reader takes back is stored: past the
// year 9999 the year has more digits than the reader reads.
void StoreEntry(const platform::DateTime& time) {
    const std::string text = GameTimeController::DateTimeDetailToStr(time);
    platform::DateTime readBack;
    if (!platform::DateText::TryParse(text, readBack)) {
        platform::Log::Error("GameTimeController: the entry time " + text +
                             " is not stored: its text cannot be read back");
        return;
    }
    // With an entry of day 6 stored and the device's clock set back to day 4, the stored day 6
    // stays, so turning the clock back and forth does not earn a second first entry.
    if (time < StoredEntry()) return;
    platform::Prefs::SetString(GameTimeController::kLastEntryKey, text);
}
}  // namespace

GameTimeController* GameTimeController::Instance() { return TheStatics().instance.Get(); }
platform::DateTime GameTimeController::TimeEnterGameToday() { return TheStatics().timeEnterGameToday; }
platform::DateTime GameTimeController::TimeLastEnterGame() { return TheStatics().timeLastEnterGame; }
platform::DateTime GameTimeController::TimeNextResetGame() { return TheStatics().timeNextResetGame; }
bool GameTimeController::IsFirstTimeEnterGameToday() { return TheStatics().isFirstTimeEnterGameToday; }
platform::Event<>& GameTimeController::OnGotInternetTime() { return TheStatics().onGotInternetTime; }
platform::Event<bool>& GameTimeController::OnFinishedInit() { return TheStatics().onFinishedInit; }
platform::Event<>& GameTimeController::OnChangeToNextDay() { return TheStatics().onChangeToNextDay; }

platform::DateTime GameTimeController::CurrentNow() {
    GameTimeController* controller = Instance();
    return controller ? controller->Now() : platform::DateTime::Now();
}

platform::DateTime GameTimeController::EntryStoredBeforeThisRun() {
    std::optional<platform::DateTime>& stored = TheStatics().storedBeforeThisRun;
    if (!stored) stored = StoredEntry();
    return *stored;
}

void GameTimeController::Awake() {
    Statics& statics = TheStatics();
    // A second controller removes its own scene object and leaves the registered one in place.
    if (statics.instance && statics.instance.Get() != this) {
        platform::Destroy(GetSceneObject());
        return;
    }
    statics.instance = this;
    platform::DontDestroyOnLoad(GetSceneObject());
}

void GameTimeController::Start() {
    // Keeps a duplicate that is on its way out from starting a second fetch loop.
    if (Instance() != this) return;
    StartRoutine(UpdateBeijingTime());
}

void GameTimeController::OnDestroy() {
    // Only the registered controller clears the reference; a destroyed duplicate must not
    // unregister the live one.
    if (Instance() == this) TheStatics().instance = nullptr;
}

platform::DateTime GameTimeController::Now() const {
    // An exact 0 marks that no reply has succeeded yet, which is why OnReply never stores 0 as the
    // time of a success.
    if (DebugPanelOptions::UseLocalTime() || lastInternetTimeFromGameStart == 0.0f)
        return platform::DateTime::Now();
    // A reply taken at 12 real seconds and read at 72 gives internetNow plus 60 seconds. Unscaled
    // time keeps the clock running while the game's time scale is 0.
    return internetNow.AddSeconds(platform::Time::UnscaledTime() - lastInternetTimeFromGameStart);
}

// The debug option counts as having the time, although no reply may have come.
bool GameTimeController::IsGotInternetTime() const {
    return lastInternetTimeFromGameStart != 0.0f || DebugPanelOptions::UseLocalTime();
}

// The first outcome, network time or not, makes the entry of the day; the day-change checks follow.
platform::Routine GameTimeController::UpdateBeijingTime() {
    bool first = true;
    while (lastInternetTimeFromGameStart == 0.0f) {
        // Set before the call, because GetBeiJingTime_ may answer at once, with the local clock or
        // a non-HTTPS address. Setting it afterwards would overwrite that answer and leave the
        // routine waiting.
        fetchPending = true;
        GetBeiJingTime_([this](const platform::DateTime& time) {
            // On a failed fetch this is the device's time, which Now() does not use while
            // lastInternetTimeFromGameStart is 0.
            internetNow = time;
            fetchPending = false;
        });
        // The frame never waits on the request: the routine does, while frames run.
        if (fetchPending) co_await platform::Until([this] { return !fetchPending; });
        if (first) {
            first = false;
            // The entry must exist before RefreshTime starts, since its first check compares the
            // clock with it. Later attempts skip this block, so a network time that comes late
            // does not make the entry again; the day-change check picks up the new clock.
            InitData();
            StartRoutine(RefreshTime());
        }
        // In both cases another attempt would get the device's time again, so the loop ends.
        if (DebugPanelOptions::UseLocalTime() || !platform::UrlText::IsHttps(timeServerUrl)) co_return;
        // After a success there is no wait, and the loop condition ends the routine.
        if (lastInternetTimeFromGameStart == 0.0f) co_await platform::RealSeconds(updateTimeStep);
    }
}

platform::Routine GameTimeController::RefreshTime() {
    while (true) {
        IsTimeToResetGame();
        co_await platform::RealSeconds(updateTimeStep);
    }
}

void GameTimeController::GetBeiJingTime_(std::function<void(const platform::DateTime&)> onTime) {
    // Taken before the request goes out, so a failure reported 5 seconds later still hands on the
    // time at which the fetch began.
    const platform::DateTime fallback = platform::DateTime::Now();
    if (DebugPanelOptions::UseLocalTime()) {
        onTime(fallback);
        return;
    }
    if (!platform::UrlText::IsHttps(timeServerUrl)) {
        platform::Log::Error("GameTimeController: the time server must be an HTTPS address: " +
                             timeServerUrl);
        onTime(fallback);
        return;
    }
    platform::HttpRequest request;
    request.method = "HEAD";
    request.url = timeServerUrl;
    request.timeoutSeconds = requestTimeoutSeconds;
    request.followRedirects = false;
    // The reply may come after the controller is gone; the callback tests this reference and then
    // drops the reply without calling onTime.
    platform::Ref<GameTimeController> self(this);
    platform::Http::Current().Send(
        request, [self, fallback, onTime = std::move(onTime)](const platform::HttpResponse& response) {
            if (self) self->OnReply(response, fallback, onTime);
        });
}

void GameTimeController::OnReply(const platform::HttpResponse& response, const platform::DateTime& fallback,
                                 const std::function<void(const platform::DateTime&)>& onTime) {
    if (response.Failed()) return Fail(response.error, fallback, onTime);
    const std::optional<std::string> date = response.Header("date");
    if (!date) return Fail("the reply has no Date header", fallback, onTime);
    platform::DateTime gmt;
    if (!GMTStrParse(*date, gmt)) return Fail("the Date header cannot be read: " + *date, fallback, onTime);
    // The header is in GMT: 20:00 there becomes 04:00 of the next day here, so the day turns at
    // China's midnight.
    const platform::DateTime time = gmt.AddSeconds(kChinaStandardHours * 3600.0);
    const float now = platform::Time::UnscaledTime();
    // Never 0 after a success: 0 means not yet obtained.
    lastInternetTimeFromGameStart = now == 0.0f ? 0.1f : now;
    internetNow = time;
    // The time and its base are set before this event, so a subscriber that calls Now() already
    // gets the network time, unless the debug option selects the device's clock.
    OnGotInternetTime().Raise();
    platform::Log::Message("GetBeiJingTime_ success");
    onTime(time);
}

void GameTimeController::Fail(const std::string& error, const platform::DateTime& fallback,
                              const std::function<void(const platform::DateTime&)>& onTime) {
    platform::Log::Message("GetBeiJingTime_ error" + error);
    onTime(fallback);
}

void GameTimeController::InitData() { Enter(StoredEntry()); }

// Writes the shared entry fields first, then the preferences, and raises OnFinishedInit last, so
// its subscribers read finished values.
void GameTimeController::Enter(const platform::DateTime& previous) {
    Statics& statics = TheStatics();
    EntryStoredBeforeThisRun();  // read before the first write of the run
    statics.timeEnterGameToday = Now();
    statics.timeLastEnterGame = previous;
    // A previous entry on day 5 at 22:00 puts the limit at day 6, 00:00. Entering on day 6 at
    // 08:00 is then a first entry, entering on day 5 at 23:00 is not. With nothing stored, the
    // previous entry lies in year 1 and the flag is true.
    statics.timeNextResetGame = statics.timeLastEnterGame.Date().AddDays(1);
    statics.isFirstTimeEnterGameToday = statics.timeEnterGameToday > statics.timeNextResetGame;
    StoreEntry(statics.timeEnterGameToday);
    platform::Prefs::Save();
    statics.onFinishedInit.Raise(statics.isFirstTimeEnterGameToday);
}

// The day changes at the midnight after the current entry, or after the stored one when the clock
// began this run before it: the one after the previous entry has passed already whenever this run
// began on a new day. The new entry is its own previous one, as if stored before it was judged.
bool GameTimeController::IsTimeToResetGame() {
    const platform::DateTime now = Now();
    // With day 6 stored and a run begun on day 4, the next change comes after the midnight that
    // starts day 7, not day 5.
    const platform::DateTime latest = std::max(TimeEnterGameToday(), TimeLastEnterGame());
    // The comparison is strict: exactly 00:00:00 still belongs to the old day.
    if (!(now > latest.Date().AddDays(1))) return false;
    // Passing the current time as the previous entry moves the limit to the next midnight, so the
    // following check returns false. It also makes the first-entry flag false, and OnFinishedInit
    // hears that before OnChangeToNextDay is raised.
    Enter(now);
    OnChangeToNextDay().Raise();
    return true;
}

// Only reads, and measures from the previous entry: in a run that began with a first entry of the
// day it is true from the start.
bool GameTimeController::RefreshTimeNextResetGame() const { return Now() > TimeNextResetGame(); }

bool GameTimeController::GMTStrParse(const std::string& text, platform::DateTime& time) {
    return platform::DateText::TryParseRfc1123(text, time);
}

platform::DateTime GameTimeController::StrToDateTime(const std::string& text) {
    platform::DateTime date;
    platform::DateText::TryParse(text, date);
    return date;
}

std::string GameTimeController::DateTimeDetailToStr(const platform::DateTime& time) {
    return platform::DateText::Detailed(time);
}

std::string GameTimeController::DateTimeToStr(const platform::DateTime& time) {
    return platform::DateText::DateOnly(time);
}

}  // namespace qv
