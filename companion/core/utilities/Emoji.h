#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavik {

// Text made of Unicode code points, such as an emoji written by its numbers.
class Emoji {
  public:
    static constexpr const char* kInvalidCodePointError = "Emoji: not a Unicode code point: ";

    // No codes (std::nullopt) prints the empty string.
    explicit Emoji(std::optional<std::vector<int>> codes) : codes(std::move(codes)) {}
    explicit Emoji(int code) : codes(std::vector<int>{code}) {}

    // The code points as UTF-16 units: one unit each, a surrogate pair above U+FFFF. A value that is
    // no Unicode scalar value (negative, a surrogate, above U+10FFFF) gives the empty string and one
    // error naming the first such value.
    std::u16string ToUtf16() const;
    // The same text in UTF-8, the form the platform's texts take.
    std::string ToString() const;

  private:
    // The first value that is no scalar value, logged once; nullopt when all are valid.
    std::optional<int> FirstInvalid() const;

    std::optional<std::vector<int>> codes;
};

}  // namespace tavik
