/*
 * Keeps the red-packet record as one JSON text in the preference store and one copy in memory. The
 * first inst() call fills that copy through Load(), and later calls hand out the same object.
 * Changes made to it reach the store only when the caller runs Save().
 */
#include "game/services/hongbao/HongbaoData.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/io/JsonNumber.h"
#include "platform/io/JsonValue.h"
#include "platform/io/Prefs.h"

namespace qv::HongbaoStarter {

namespace {
// The registered reset empties the optional, so the next inst() reads the preferences again.
std::optional<HongbaoData>& Loaded() {
    static std::optional<HongbaoData> loaded;
    static platform::StaticReset::Registration reset([] { loaded.reset(); });
    return loaded;
}

// The shortest text that reads back as the same float, as the engine's JSON writer gives it.
std::string FloatText(float value) {
    // JSON has no number for infinity or NaN, so such a balance is written as 0 and the entry
    // stays parseable.
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars adds no terminating null; the returned end pointer marks the length.
    return std::string(buffer, result.ptr);
}
}  // namespace

HongbaoData& HongbaoData::inst() {
    std::optional<HongbaoData>& loaded = Loaded();
    if (!loaded) loaded = Load();
    return *loaded;
}

HongbaoData HongbaoData::Load() {
    HongbaoData data;
    const std::string text = platform::Prefs::GetString(SAVE_KEY);
    if (text.empty()) return data;
    const nlohmann::json json = platform::JsonValue::ParseOrDiscarded(text);
    bool sound = json.is_object();
    // A missing key is no damage: the field keeps its default.
    if (sound && json.contains("hongbaoAmount")) {
        std::optional<float> amount = platform::JsonNumber::Read<float>(json["hongbaoAmount"]);
        sound = amount && std::isfinite(*amount);
        if (sound) data.hongbaoAmount = *amount;
    }
    if (sound && json.contains("gotNewUserHongbao")) {
        std::optional<bool> claimed = platform::JsonNumber::Read<bool>(json["gotNewUserHongbao"]);
        sound = claimed.has_value();
        if (sound) data.gotNewUserHongbao = *claimed;
    }
    if (!sound) {
        platform::Log::Warning(std::string("HongbaoData: the stored ") + SAVE_KEY +
                               " cannot be read; starting from a fresh record");
        // One bad field rejects the whole record, because data may already hold the amount when
        // the flag turns out unreadable.
        return HongbaoData{};
    }
    return data;
}

void HongbaoData::Save() const {
    platform::Prefs::SetString(SAVE_KEY, ToJson());
    platform::Prefs::Save();
}

std::string HongbaoData::ToJson() const {
    return "{\"hongbaoAmount\":" + FloatText(hongbaoAmount) +
           ",\"gotNewUserHongbao\":" + (gotNewUserHongbao ? "true" : "false") + "}";
}

}  // namespace qv::HongbaoStarter
