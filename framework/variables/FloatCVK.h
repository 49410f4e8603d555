#pragma once

#include <string>
#include <vector>

#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/KeyValueField.h"

namespace varnel {

// The keys of the built-in value types, and the keys that parse text into their value type.
// A text that does not parse throws platform::ArgumentError to the caller.

class boolCVK : public CustomVariableKey<bool> {
  public:
    // The word true or false in any letter case, blanks around it allowed.
    platform::Boxed GetBoxedValueByString(const std::string& text) const override;
};

class intCVK : public CustomVariableKey<int> {
  public:
    // A signed decimal integer.
    platform::Boxed GetBoxedValueByString(const std::string& text) const override;
};

class floatCVK : public CustomVariableKey<float> {
  public:
    using Field = KeyValueField<floatCVK, float>;
    // A decimal number in the invariant form ("1.5"), whatever the machine's locale.
    platform::Boxed GetBoxedValueByString(const std::string& text) const override;
};

class stringCVK : public CustomVariableKey<std::string> {
  public:
    using Field = KeyValueField<stringCVK, std::string>;
    // The text itself.
    platform::Boxed GetBoxedValueByString(const std::string& text) const override;
};

// Plain lists parsed from ";"-separated texts; empty parts are kept (and fail as numbers).
class ListintCVK : public CustomVariableKey<std::vector<int>> {
  public:
    platform::Boxed GetBoxedValueByString(const std::string& text) const override;
};
class ListfloatCVK : public CustomVariableKey<std::vector<float>> {
  public:
    platform::Boxed GetBoxedValueByString(const std::string& text) const override;
};
class ListstringCVK : public CustomVariableKey<std::vector<std::string>> {
  public:
    platform::Boxed GetBoxedValueByString(const std::string& text) const override;
};

namespace KeyTextParse {
bool ParseBool(const std::string& text);
int ParseInt(const std::string& text);
float ParseFloat(const std::string& text);
// Every part between ";" separators, empty ones included.
std::vector<std::string> SplitParts(const std::string& text);
}  // namespace KeyTextParse

// These key and variable classes are compiled once, in FloatCVK.cpp and PlainListKeys.cpp.
VARNEL_KEY_COMPILED_APART(bool);
VARNEL_KEY_COMPILED_APART(int);
VARNEL_KEY_COMPILED_APART(float);
VARNEL_KEY_COMPILED_APART(std::string);
VARNEL_KEY_COMPILED_APART(std::vector<int>);
VARNEL_KEY_COMPILED_APART(std::vector<float>);
VARNEL_KEY_COMPILED_APART(std::vector<std::string>);

}  // namespace varnel
