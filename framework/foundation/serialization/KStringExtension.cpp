/*
 * Small text helpers that work on single bytes and leave the input untouched by building a new
 * string.
 */
#include "framework/foundation/serialization/KStringExtension.h"

#include "platform/core/Errors.h"

namespace varnel::KStringExtension {

namespace {
// Only a to z change; digits, signs and bytes outside ASCII pass through, whatever the locale.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string GetFriendlyWord(std::string_view input) {
    // Checked first because word[0] is written below. As an example, "hELLO" becomes "Hello".
    if (input.empty()) throw platform::ArgumentError("input cannot be empty");
    std::string word(input);
    word[0] = Upper(word[0]);
    for (size_t i = 1; i < word.size(); ++i) word[i] = Lower(word[i]);
    return word;
}

std::string CombineWithSeparator(const std::vector<std::string>& texts, std::string_view separator) {
    std::string combined;
    for (size_t i = 0; i < texts.size(); ++i) {
        combined += texts[i];
        // Three texts get two separators; one text or none gets none.
        if (i + 1 < texts.size()) combined += separator;
    }
    return combined;
}

}  // namespace varnel::KStringExtension
