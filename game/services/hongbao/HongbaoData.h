#pragma once

#include <string>

namespace qv::HongbaoStarter {

// The red-packet balance and whether the new-user red packet was claimed, kept in one preference
// entry as JSON and loaded on first use.
class HongbaoData {
  public:
    static constexpr const char* SAVE_KEY = "HongbaoStarter.HongbaoData";
    static constexpr float NEW_USER_HONGBAO = 8.88f;
    static constexpr float TIXIAN_CASH = 30.0f;

    float hongbaoAmount = 0.0f;
    bool gotNewUserHongbao = false;

    // The loaded record.
    static HongbaoData& inst();
    // Reads the stored record: a missing or empty entry is a fresh record, and so is a damaged one
    // (with a warning).
    static HongbaoData Load();
    // Writes the record and flushes the preference store.
    void Save() const;

    // {"hongbaoAmount":8.88,"gotNewUserHongbao":true}
    std::string ToJson() const;
};

}  // namespace qv::HongbaoStarter
