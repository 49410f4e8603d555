#pragma once

#include <functional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/Routine.h"

namespace platform {
struct HttpResponse;
}

namespace qv {

struct GameTimeControllerAuthored {
    // Real seconds between two fetch attempts and between two day-change checks.
    float updateTimeStep = 5.0f;
    // The public web server whose Date header gives the time; only an HTTPS address is asked.
    std::string timeServerUrl = "https://www.example.com/";
    // Real seconds a request may take before it counts as failed.
    float requestTimeoutSeconds = 5.0f;
};

// A clock the player cannot move with the phone's: network time in China Standard Time (UTC+8),
// read once from a web server's Date header and advanced with real time, also while the game is
// paused. On it the first entry of each calendar day is found and stored ("lastTimeEnterGameToday").
// Until the network time is known, or with the debug option for it, the device's clock stands in.
class GameTimeController : public platform::Cloneable<GameTimeController>, public GameTimeControllerAuthored {
  public:
    static constexpr const char* kLastEntryKey = "lastTimeEnterGameToday";
    static constexpr const char* kNoEntry = "0001-01-01";
    static constexpr int kChinaStandardHours = 8;

    GameTimeController() = default;
    GameTimeController(const GameTimeController& o) : Cloneable(o), GameTimeControllerAuthored(o) {}

    static GameTimeController* Instance();
    static platform::DateTime TimeEnterGameToday();
    static platform::DateTime TimeLastEnterGame();
    static platform::DateTime TimeNextResetGame();
    static bool IsFirstTimeEnterGameToday();
    static platform::Event<>& OnGotInternetTime();
    static platform::Event<bool>& OnFinishedInit();
    static platform::Event<>& OnChangeToNextDay();
    // The game's clock: the live controller's, or the device's without one.
    static platform::DateTime CurrentNow();
    // The entry stored before this run began (the earliest date when none), whoever reads first:
    // every first-entry flag of the run is judged from it.
    static platform::DateTime EntryStoredBeforeThisRun();

    platform::DateTime Now() const;
    bool IsGotInternetTime() const;
    platform::DateTime InternetNow() const { return internetNow; }
    // One fetch: `onTime` hears the network time, or the device's time when it cannot be had.
    void GetBeiJingTime_(std::function<void(const platform::DateTime&)> onTime);
    // Stores a new entry when the day changed since the current one.
    bool IsTimeToResetGame();
    bool RefreshTimeNextResetGame() const;
    void InitData();

    static bool GMTStrParse(const std::string& text, platform::DateTime& time);
    static platform::DateTime StrToDateTime(const std::string& text);
    static std::string DateTimeDetailToStr(const platform::DateTime& time);
    static std::string DateTimeToStr(const platform::DateTime& time);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // The entry of the day on the current time, judged against `previous`.
    void Enter(const platform::DateTime& previous);
    platform::Routine UpdateBeijingTime();
    platform::Routine RefreshTime();
    void OnReply(const platform::HttpResponse& response, const platform::DateTime& fallback,
                 const std::function<void(const platform::DateTime&)>& onTime);
    void Fail(const std::string& error, const platform::DateTime& fallback,
              const std::function<void(const platform::DateTime&)>& onTime);

    float lastInternetTimeFromGameStart = 0.0f;
    platform::DateTime internetNow;
    bool fetchPending = false;
};

}  // namespace qv
