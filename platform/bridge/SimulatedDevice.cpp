/*
 * Stands in for the native layer, answering from a script of prepared values. Static and activity
 * calls are both recorded and then passed to Answer, which returns a value at once for queries and
 * posts a named message for requests whose result comes later. CallsOf and NamesOf read the record
 * back, so a caller can check what was asked of the device.
 */
#include "platform/bridge/SimulatedDevice.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/bridge/NativeMessages.h"
#include "platform/core/Log.h"
#include "platform/io/JsonFile.h"
#include "platform/io/JsonValue.h"

namespace platform {

namespace {
// A missing key gives empty text, so a caller cannot tell it from a key set to empty text.
template <class Map>
std::string TextOf(const Map& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}
// An entry for the name wins over the general setting: with a fallback of true and an entry of
// false, the result is false.
template <class Map>
bool FlagOf(const Map& map, const std::string& key, bool fallback) {
    auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}
std::string FirstText(std::span<const NativeArg> args) {
    if (args.empty()) return {};
    // A first argument that is not text counts as no name, and the lookups then run with an empty
    // key.
    const std::string* text = std::get_if<std::string>(&args[0]);
    return text ? *text : std::string();
}
}  // namespace

bool SimulatedDevice::HasClass(std::string_view className) {
    return std::find(script.classes.begin(), script.classes.end(), className) != script.classes.end();
}

NativeResult SimulatedDevice::CallStatic(std::string_view className, std::string_view method,
                                         std::span<const NativeArg> args) {
    Record(className, method, args);
    // The class name is only recorded; the answer depends on the method and its arguments, so the
    // same method called on the activity gets the same result.
    return Answer(method, args);
}

NativeResult SimulatedDevice::CallActivity(std::string_view method, std::span<const NativeArg> args) {
    Record(kActivity, method, args);
    return Answer(method, args);
}

void SimulatedDevice::Record(std::string_view endpoint, std::string_view method,
                             std::span<const NativeArg> args) {
    if (_recordsCalls)
        _calls.push_back({std::string(endpoint), std::string(method), {args.begin(), args.end()}});
}

std::vector<NativeCall> SimulatedDevice::CallsOf(std::string_view method) const {
    std::vector<NativeCall> found;
    for (const NativeCall& call : _calls) {
        if (call.method == method) found.push_back(call);
    }
    return found;
}

// Names come in call order with repeats kept, one for each matching call.
std::vector<std::string> SimulatedDevice::NamesOf(std::string_view method) const {
    std::vector<std::string> names;
    for (const NativeCall& call : _calls) {
        if (call.method == method) names.push_back(call.Arg<std::string>(0));
    }
    return names;
}

std::string SimulatedDevice::VideoAnswer(const std::string& adName) const {
    auto it = script.videoAnswers.find(adName);
    // A scripted answer is sent exactly as written, without a check that it is JSON, and the
    // general result and play-again values are then not used.
    if (it != script.videoAnswers.end()) return it->second;
    // The name is tested before it goes in because dump throws on text that is not valid UTF-8.
    // The other fields are still sent without it.
    nlohmann::json answer = nlohmann::json::object();
    // An answer is JSON text: a name it cannot hold is left out of it alone.
    if (!JsonFile::WhyEntryUnwritable("adName", adName).empty()) {
        Log::Error("Simulated device: the ad name " + JsonValue::ShortText(adName) +
                   " is not valid UTF-8 text and is left out of its answer");
    } else {
        answer["adName"] = adName;
    }
    answer["adResult"] = script.videoResult;
    answer["isPlayAgain"] = script.isPlayAgain;
    return answer.dump();
}

NativeResult SimulatedDevice::Answer(std::string_view method, std::span<const NativeArg> args) {
    const std::string name = FirstText(args);
    if (method == "isAdReady") return FlagOf(script.adReadyByName, name, script.adReady);
    if (method == "isAdBeOpenInLevel")
        return FlagOf(script.allowedInLevelByName, name, script.allowedInLevel);
    if (method == "getChannel") return script.channel;
    if (method == "getPrjid") return script.projectId;
    if (method == "getAppid") return script.appId;
    if (method == "getLsn") return script.installSerial;
    if (method == "getBuyUserId") return script.userId;
    if (method == "getCustomSwitch") return TextOf(script.customSwitches, name);
    if (method == "getConfigValue") return TextOf(script.configValues, name);
    if (method == "getConfigMorvexValue") return TextOf(script.localConfigValues, name);
    if (method == "isSupportExit") return script.supportsExit;
    // The queries above still answer when this is set; only the requests below go without their
    // messages.
    if (script.neverAnswer) return {};
    // A banner stays up until it is closed; every other ad ends with an answer.
    if (method == "openAd" && name != "banner") {
        // Posted before the result, and the queue keeps its order, so the start arrives first. For
        // an ad named "video" the text is "true#video".
        if (script.reportsAdStart) NativeMessages::Post(kAdTarget, "AdStart", "true#" + name);
        NativeMessages::Post(kAdTarget, "VideoCallBack", VideoAnswer(name));
    } else if (method == "initGameConfig") {
        NativeMessages::Post(kCoreTarget, "GetGameConfigCallBack", script.gameConfigResult);
    }
    // Requests and unknown methods return nothing, which NativeResultAs reads as false, 0 or empty
    // text.
    return {};
}

}  // namespace platform
