#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/store/IRewardedVideoFacade.h"
#include "game/services/NativeAds.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/routines/RoutineScheduler.h"

namespace qv {

struct PZAdsManagerAuthored {
    // The start screen's push item and the native-ad rectangle.
    platform::Ref<PZPushItem> pZPushItem;
    platform::Ref<OriginAdsRect> originAds;
};

// The one place through which the game shows ads and sends the re-publisher's statistics: callers
// name a placement and hear the outcome through their callback. It talks to the native bridge's
// ad, core and statistics managers and answers the rest of the game's channel questions.
class PZAdsManager : public platform::Cloneable<PZAdsManager>,
                     public PZAdsManagerAuthored,
                     public varnel::IRewardedVideoFacade {
  public:
    // Placements.
    static constexpr const char* exit_game = "exit_game";
    static constexpr const char* level_win = "level_win";
    static constexpr const char* game_win = "game_win";
    static constexpr const char* game_fail = "game_fail";
    static constexpr const char* level_fail = "level_fail";
    static constexpr const char* activity_win = "activity_win";
    static constexpr const char* fast_mfzs = "fast_mfzs";
    static constexpr const char* add_energy_mfzs = "add_energy_mfzs";
    static constexpr const char* buff_mfzs = "buff_mfzs";
    static constexpr const char* level_fail_mfzs = "level_fail_mfzs";
    static constexpr const char* pass_mfzs = "pass_mfzs";
    static constexpr const char* dj_mfzs = "dj_mfzs";
    static constexpr const char* double_mfzs = "double_mfzs";
    static constexpr const char* autocp1 = "autocp1";
    static constexpr const char* autocp2 = "autocp2";
    static constexpr const char* autocp3 = "autocp3";
    static constexpr const char* autocp4 = "autocp4";
    static constexpr const char* activity_fail = "activity_fail";
    static constexpr const char* home_mfzs = "home_mfzs";
    static constexpr const char* coin_mfzs = "coin_mfzs";
    static constexpr const char* level_up_mfzs = "level_up_mfzs";
    static constexpr const char* kBanner = "banner";

    // The facade's process-wide state, with its initial values.
    struct Statics {
        bool canShowInterstitial = true;
        bool isStopGame = false;
        platform::RoutineHandle settingInterstitialTime;
        bool showADIcon = true;
        platform::Event<> OnGetADIconSwitch;
        int RequestTimes = 3;
        int CurRequsetTimes = 0;
        // The simulated rewarded readiness of the editor.
        bool isInternetReady = false;
        platform::DateTime TimeEnterGameToday;
        bool IsFirstTimeEnterGameToday = false;
        bool OpenAds = true;
        int AD_LT = 3;
        int cur_AD_count = 0;
        bool isLT = false;
        bool DQ = true;
        bool isDoubleReward = false;
        // Settings: real seconds after which a full-screen ad without an answer counts as failed,
        // and the project ids of test builds.
        float answerTimeout = 120.0f;
        std::vector<std::string> testProjectIds;
    };
    static Statics& statics();

    PZAdsManager() = default;
    PZAdsManager(const PZAdsManager& o) : Cloneable(o), PZAdsManagerAuthored(o) {}

    // The live facade, or nullptr.
    static PZAdsManager* instance();

    void Awake() override;
    void Start() override;

    // Rewarded video: `onCloseCallback(success, isPlayAgain)`. A video that is not ready calls
    // nothing.
    static void showRewarded(const std::string& place, std::function<void(bool, bool)> onCloseCallback);
    static bool isRewardedAvailable(const std::string& place);
    // The store's rewarded videos, through the two calls above.
    bool IsRewardedVideoReady(const std::string& placement) override {
        return isRewardedAvailable(placement);
    }
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onEnded) override;
    // The same check, which also reports a ready video to the statistics.
    static bool isRewardedAvailableImmediately_event(const std::string& place);
    // True when an ad was opened. In the cool-down nothing is called.
    static bool showInterstitial(const std::string& place, std::function<void(bool)> onCloseCallback = {});
    static void showBanner();
    static void hideBanner();
    void showOriginAds(const std::string& place);
    static void hideOriginAds(const std::string& place);
    void showPzPushItem();
    void hidePzPushItem();
    // Blocks interstitials for 10 s of real time.
    platform::Routine SetInterstitialTime();

    static bool IsCommonChannel();
    static bool IsSucaiChannel();
    static bool Is4399Channel();
    static bool IsHuaweiChannel();
    static bool IsMeizuChannel();
    static bool IsXiaoMiChannel();
    static bool IsOppoChannel();
    static bool IsOpposdChannel();
    static bool IsVivoChannel();
    static bool IsZTGChannel();
    static bool IsTest();

    static void OnHome();
    static void OnLoading();
    static void OnLevelStart(int level);
    static void OnLevelWin(int level);
    static void OnLevelFail(int level);
    static void OnSelf_inGame(int level, int result);
    static void OnSelf_Start(int level, int start);
    static void OnShowRewardedVideoBtn(const std::string& tag);

    // Reads the icon switch "vlogo", retrying 3 s apart.
    platform::Routine GetADIcon();
    static void CheckHongbao();
    // Marks the first entry of the day, judged on the game's clock from the entry stored before this
    // run; the network clock stores the entries.
    static void InitData();
    static void GetGameParamInfo();
    // The date of the text, or the earliest date when it is not one.
    static platform::DateTime StrToDateTime(const std::string& text);
    static std::string DateTimeToStr(const platform::DateTime& date);
};

}  // namespace qv
