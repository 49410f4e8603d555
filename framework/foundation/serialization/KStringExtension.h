#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varnel {

namespace KStringExtension {

// The first character upper-cased and the rest lower-cased; an empty input is an argument error
// "input cannot be empty".
std::string GetFriendlyWord(std::string_view input);
// The texts in order with the separator between neighbours.
std::string CombineWithSeparator(const std::vector<std::string>& texts, std::string_view separator);

}  // namespace KStringExtension

namespace KBooleanExtensions {
constexpr bool Not(bool value) { return !value; }
}  // namespace KBooleanExtensions

namespace VStringUtility {
// Kept for callers that only need a call to make; it has no effect.
inline void DoSomething() {}
}  // namespace VStringUtility

}  // namespace varnel
