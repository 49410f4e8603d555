#include <string>
#include <vector>

#include "framework/variables/FloatCVK.h"

// Apart from the other built-in keys, so only a program that uses a plain list key links them: a
// plain list reads as the same value type as a shared list of the same elements, and defining the
// key registers its variable classes for that type in place of the shared list's.

namespace varnel {

platform::Boxed ListintCVK::GetBoxedValueByString(const std::string& text) const {
    std::vector<int> list;
    for (const std::string& part : KeyTextParse::SplitParts(text))
        list.push_back(KeyTextParse::ParseInt(part));
    return list;
}

platform::Boxed ListfloatCVK::GetBoxedValueByString(const std::string& text) const {
    std::vector<float> list;
    for (const std::string& part : KeyTextParse::SplitParts(text))
        list.push_back(KeyTextParse::ParseFloat(part));
    return list;
}

platform::Boxed ListstringCVK::GetBoxedValueByString(const std::string& text) const {
    return KeyTextParse::SplitParts(text);
}

VARNEL_KEY_COMPILED_HERE(std::vector<int>);
VARNEL_KEY_COMPILED_HERE(std::vector<float>);
VARNEL_KEY_COMPILED_HERE(std::vector<std::string>);

}  // namespace varnel
