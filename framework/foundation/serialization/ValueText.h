#pragma once

#include <cstdint>
#include <string_view>

namespace varnel {

// The one rule by which the project reads numbers and truth values from text: surrounding white space, at
// most one sign, then decimal digits (for a float: a fraction and an exponent may follow, or the word "NaN"
// or "Infinity" as the invariant form writes them). The locale plays no part.
namespace ValueText {

enum class Status {
    Read,
    Malformed,
    OutOfRange,  // integers only: a float too large reads as infinity and too small as zero
};

template <class T>
struct Result {
    Status status = Status::Malformed;
    T value{};
    bool Ok() const { return status == Status::Read; }
};

Result<int32_t> ReadInt(std::string_view text);
// "True" or "False" in any letter case.
Result<bool> ReadBool(std::string_view text);
Result<float> ReadFloat(std::string_view text);

}  // namespace ValueText

}  // namespace varnel
