#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::Pz {

enum class ADResult { NotReady = -1, Success = 0, Failed = 1 };
enum class ADRewardStatus { NoReward = 0, Plaque = 1, Stage1 = 2, Stage2 = 3, Stage3 = 4 };

// The native SDK's answer about one ad, read from its JSON text (member names are the field names).
struct ADParam {
    std::string palatformName;
    std::string msg;
    std::string adName;
    std::string adType;
    int adResult = 1;
    int code = 0;
    int ecpm = 0;
    int isPlayAgain = 1;
    int rewardStatus = 0;
    std::string tradeId;
    std::string sid;
    std::string openType;
    int status = 0;

    // The record of the JSON text; members it lacks, or holds as null, keep their defaults, and so
    // does a member of another type, named in one error line. Empty (with the error logged) when the
    // text is not a JSON object.
    static std::optional<ADParam> FromJson(std::string_view text);
    // The record as JSON; a text member that is not UTF-8 is left out, named in one error line.
    std::string ToString() const;

    ADResult GetResult() const;
    // True when the player watched a second ad.
    bool GetIsPlayAgain() const { return isPlayAgain == 0; }
    ADRewardStatus GetRewardStatus() const;
    const std::string& GetAgentName() const { return palatformName; }
    const std::string& GetPositionName() const { return adName; }
    int GetEcpm() const { return ecpm; }
    const std::string& GetTradeId() const { return tradeId; }
    const std::string& GetSid() const { return sid; }
    const std::string& GetOpenType() const { return openType; }
};

// The answer text with the values of its trade and session ids hidden, for the log.
std::string MaskAnswerIds(std::string_view text);

}  // namespace qv::Pz
