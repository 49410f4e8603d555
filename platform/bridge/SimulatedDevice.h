#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bridge/NativeBridge.h"

namespace platform {

// One call that reached the device: the endpoint class (or kActivity), the method and its arguments.
struct NativeCall {
    std::string endpoint;
    std::string method;
    std::vector<NativeArg> args;

    // Argument `i` as T, or T's default when it is missing or of another kind.
    template <class T>
    T Arg(size_t i) const {
        if (i >= args.size()) return T{};
        if (const T* value = std::get_if<T>(&args[i])) return *value;
        return T{};
    }
};

// The default native layer: an in-process device that answers every call, so the game runs end to
// end without a phone. It records every call in order (unless told not to), answers queries from its script
// and posts the later answers (an ad's end, a fetched game configuration) as named messages for a later
// frame; in never-answer mode it posts none.
class SimulatedDevice final : public INativeBridge {
  public:
    static constexpr const char* kActivity = "activity";
    static constexpr const char* kDefaultEndpoint = "com.drelmax.game.AndroidBridge";
    // The objects the device's answers are addressed to.
    static constexpr const char* kAdTarget = "ADManager";
    static constexpr const char* kCoreTarget = "CoreManager";

    // What the device answers. An ad name without its own entry takes the default.
    struct Script {
        std::vector<std::string> classes{kDefaultEndpoint};
        bool hasActivity = true;
        std::string channel = "simulated";
        std::string projectId = "simulated";
        std::string appId = "simulated";
        std::string installSerial = "simulated";
        std::string userId = "simulated";
        bool adReady = true;
        std::map<std::string, bool, std::less<>> adReadyByName;
        bool allowedInLevel = true;
        std::map<std::string, bool, std::less<>> allowedInLevelByName;
        std::map<std::string, std::string, std::less<>> customSwitches;
        std::map<std::string, std::string, std::less<>> configValues;
        std::map<std::string, std::string, std::less<>> localConfigValues;
        bool supportsExit = false;
        // The end of a full-screen ad: adResult and isPlayAgain of the answer, or a whole answer
        // text per ad name.
        int videoResult = 0;
        int isPlayAgain = 1;
        std::map<std::string, std::string, std::less<>> videoAnswers;
        // Whether an opened ad first reports its start ("true#name").
        bool reportsAdStart = true;
        // The answer to a game-configuration fetch ("0": fetched).
        std::string gameConfigResult = "0";
        // No later answer is ever posted.
        bool neverAnswer = false;
    };

    Script script;

    bool HasClass(std::string_view className) override;
    bool HasActivity() override { return script.hasActivity; }
    NativeResult CallStatic(std::string_view className, std::string_view method,
                            std::span<const NativeArg> args) override;
    NativeResult CallActivity(std::string_view method, std::span<const NativeArg> args) override;

    // Every call so far, oldest first; none while calls are not recorded.
    const std::vector<NativeCall>& Calls() const { return _calls; }
    // Whether calls are recorded (from the start they are). A long run that reads none of them
    // (the runner's) keeps no record, which would grow with every ad and analytics call.
    void SetRecordsCalls(bool records) { _recordsCalls = records; }
    // The calls of one method, oldest first.
    std::vector<NativeCall> CallsOf(std::string_view method) const;
    // The first text argument of every call of the method, oldest first.
    std::vector<std::string> NamesOf(std::string_view method) const;
    void ClearCalls() { _calls.clear(); }

    // The answer text the device posts when the ad ends.
    std::string VideoAnswer(const std::string& adName) const;

  private:
    NativeResult Answer(std::string_view method, std::span<const NativeArg> args);

    void Record(std::string_view endpoint, std::string_view method, std::span<const NativeArg> args);

    std::vector<NativeCall> _calls;
    bool _recordsCalls = true;
};

}  // namespace platform
