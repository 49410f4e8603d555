#include "game/services/bridge/ADParam.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "platform/core/Log.h"
#include "platform/io/JsonValue.h"

namespace qv::Pz {

namespace {
// The members by name, in the record's order.
constexpr std::pair<const char*, std::string ADParam::*> kTexts[] = {
    {"palatformName", &ADParam::palatformName},
    {"msg", &ADParam::msg},
    {"adName", &ADParam::adName},
    {"adType", &ADParam::adType},
    {"tradeId", &ADParam::tradeId},
    {"sid", &ADParam::sid},
    {"openType", &ADParam::openType}};
constexpr std::pair<const char*, int ADParam::*> kNumbers[] = {{"adResult", &ADParam::adResult},
                                                               {"code", &ADParam::code},
                                                               {"ecpm", &ADParam::ecpm},
                                                               {"isPlayAgain", &ADParam::isPlayAgain},
                                                               {"rewardStatus", &ADParam::rewardStatus},
                                                               {"status", &ADParam::status}};

template <class Members>
void ReadMembers(const nlohmann::json& json, ADParam& param, const Members& members) {
    for (const auto& [name, field] : members) {
        auto it = json.find(name);
        if (it != json.end() && !it->is_null()) platform::JsonValue::Read(*it, param.*field);
    }
}
template <class Members>
void WriteMembers(nlohmann::ordered_json& json, const ADParam& param, const Members& members) {
    for (const auto& [name, field] : members) json[name] = param.*field;
}
}  // namespace

std::optional<ADParam> ADParam::FromJson(std::string_view text) {
    ADParam param;
    try {
        const nlohmann::json json = platform::JsonValue::Parse(text);
        if (!json.is_object()) throw platform::JsonValueError(json, "ad answer");
        ReadMembers(json, param, kTexts);
        ReadMembers(json, param, kNumbers);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("ADParam cannot read the answer: ") + error.what());
        return std::nullopt;
    }
    return param;
}

std::string ADParam::ToString() const {
    nlohmann::ordered_json json;
    WriteMembers(json, *this, kTexts);
    WriteMembers(json, *this, kNumbers);
    return json.dump();
}

ADResult ADParam::GetResult() const {
    if (adResult == 0) return ADResult::Success;
    if (adResult == 1) return ADResult::Failed;
    return ADResult::NotReady;
}

ADRewardStatus ADParam::GetRewardStatus() const {
    return rewardStatus >= 1 && rewardStatus <= 4 ? static_cast<ADRewardStatus>(rewardStatus)
                                                  : ADRewardStatus::NoReward;
}

std::string MaskAnswerIds(std::string_view text) {
    static const std::regex ids(R"re(("(?:tradeId|sid)"\s*:\s*)("(?:[^"\\]|\\.)*"|[^,}\s]+))re");
    return std::regex_replace(std::string(text), ids, "$1\"***\"");
}

}  // namespace qv::Pz
