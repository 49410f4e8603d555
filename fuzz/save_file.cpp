// Save files: a file of any text, read as every kind of value, then written over.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "fuzz/FuzzEntries.h"
#include "platform/core/Errors.h"
#include "platform/io/SaveFiles.h"

namespace qvfuzz {

namespace {

// A number loads as the number stored: exactly for integers and truth values, to float precision
// for floats.
template <class T>
void Load(const std::string& key, T fallback, const nlohmann::json& stored) {
    try {
        T value = platform::SaveFiles::Load(key, "F.save", fallback);
        if constexpr (std::is_floating_point_v<T>) {
            if (stored.is_number() && std::fabs(static_cast<double>(value) - stored.get<double>()) >
                                          std::fabs(stored.get<double>()) * 1e-6)
                throw FuzzFault("the entry '" + key + "' loads as another float");
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (nlohmann::json(value) != stored)
                throw FuzzFault("the entry '" + key + "' loads as another number");
        }
    } catch (const platform::UsageError&) {
    }
}

}  // namespace

void SaveFile(std::string_view input) {
    using platform::SaveFiles;
    const auto& folder = FreshState();
    WriteFile(folder / "F.save", input);

    const nlohmann::json all = SaveFiles::LoadAll("F.save");
    for (const auto& [key, stored] : all.items()) {
        Load(key, 0, stored);
        Load(key, int64_t{0}, stored);
        Load(key, uint8_t{0}, stored);
        Load(key, 0.0f, stored);
        Load(key, 0.0, stored);
        Load(key, false, stored);
        Load(key, std::string(), stored);
        Load(key, std::vector<int>(), stored);
    }
    // A new entry keeps every entry that was read, unless the file was kept aside whole first
    // (damaged, or too large with the new entry).
    if (SaveFiles::SaveText("fuzz-new-key", "v", "F.save")) {
        std::ifstream aside(folder / "F.save.corrupt", std::ios::binary);
        if (aside) {
            if (std::string(std::istreambuf_iterator<char>(aside), std::istreambuf_iterator<char>()) != input)
                throw FuzzFault("the file kept aside is not the file");
            return;
        }
        nlohmann::json now = SaveFiles::LoadAll("F.save");
        for (const auto& [key, value] : all.items()) {
            if (key != "fuzz-new-key" && (!now.contains(key) || now[key] != value))
                throw FuzzFault("the entry '" + key + "' was lost by a save");
        }
    }
}

}  // namespace qvfuzz
