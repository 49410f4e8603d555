/*
 * Reads ad answers from JSON text into ADParam records, writes records back, and turns their raw
 * integer codes into enums. Two tables pairing names with member pointers drive both directions,
 * so reading and writing cannot disagree on a name. The masking function at the end works on the
 * raw text alone and needs no parsed record.
 */
#include "game/services/bridge/ADParam.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "framework/foundation/serialization/StoredFields.h"
#include "platform/core/Log.h"
#include "platform/io/JsonFile.h"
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
// An int member without a row here is neither read nor written.
constexpr std::pair<const char*, int ADParam::*> kNumbers[] = {{"adResult", &ADParam::adResult},
                                                               {"code", &ADParam::code},
                                                               {"ecpm", &ADParam::ecpm},
                                                               {"isPlayAgain", &ADParam::isPlayAgain},
                                                               {"rewardStatus", &ADParam::rewardStatus},
                                                               {"status", &ADParam::status}};

constexpr const char* kOwner = "ADParam";

// Member by member: one of another type keeps its default and costs none of the others (a result
// that cannot be read stays the default failure); a null member keeps its default silently.
template <class Members>
void ReadMembers(const nlohmann::json& json, ADParam& param, const Members& members) {
    for (const auto& [name, field] : members) {
        auto it = json.find(name);
        if (it != json.end() && !it->is_null())
            varnel::StoredFields::ReadOrKeep(json, name, param.*field, kOwner);
    }
}
}  // namespace

std::optional<ADParam> ADParam::FromJson(std::string_view text) {
    nlohmann::json json;
    try {
        json = platform::JsonValue::Parse(text);
        // Text such as "42" parses without error, so the throw sends it down the same path as
        // malformed text.
        if (!json.is_object()) throw platform::JsonValueError(json, "ad answer");
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("ADParam cannot read the answer: ") + error.what());
        return std::nullopt;
    }
    ADParam param;
    ReadMembers(json, param, kTexts);
    ReadMembers(json, param, kNumbers);
    return param;
}

std::string ADParam::ToString() const {
    // The ordered variant keeps insertion order, texts first and then numbers; plain json would
    // sort by name.
    nlohmann::ordered_json json;
    for (const auto& [name, field] : kTexts) {
        // JSON text is UTF-8: a member that is not costs only itself.
        const std::string& value = this->*field;
        // Checked before insertion because dump() throws on invalid UTF-8, which would lose the
        // whole record.
        if (std::string_view why = platform::JsonFile::WhyEntryUnwritable(name, value); !why.empty()) {
            platform::Log::Error(std::string(kOwner) + ": the member '" + name +
                                 "' is left out: " + std::string(why));
            continue;
        }
        json[name] = value;
    }
    for (const auto& [name, field] : kNumbers) json[name] = this->*field;
    return json.dump();
}

ADResult ADParam::GetResult() const {
    // An answer without adResult keeps the default 1 and so reads as Failed; values other than 0
    // and 1, such as -1 or 7, read as NotReady.
    if (adResult == 0) return ADResult::Success;
    if (adResult == 1) return ADResult::Failed;
    return ADResult::NotReady;
}

ADRewardStatus ADParam::GetRewardStatus() const {
    // The range is tested before the cast, so 0, 5 or -1 gives NoReward and no unnamed enum value
    // gets out.
    return rewardStatus >= 1 && rewardStatus <= 4 ? static_cast<ADRewardStatus>(rewardStatus)
                                                  : ADRewardStatus::NoReward;
}

std::string MaskAnswerIds(std::string_view text) {
    // Group 1 keeps the name, colon and spacing; group 2 takes a quoted value, escaped quotes
    // included, or a bare one. Thus "sid": 12} becomes "sid": "***"}.
    static const std::regex ids(R"re(("(?:tradeId|sid)"\s*:\s*)("(?:[^"\\]|\\.)*"|[^,}\s]+))re");
    return std::regex_replace(std::string(text), ids, "$1\"***\"");
}

}  // namespace qv::Pz
