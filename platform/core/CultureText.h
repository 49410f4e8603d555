#pragma once

#include <string>

namespace platform {

// Number texts as the player's culture shows them: the process's global C++ locale gives the decimal
// separator. No digit grouping.
namespace CultureText {

// The general form with at most seven significant digits: "2.5", "0.3333333", "1E+07".
std::string Float(float value);
// A fixed-point text with at least `minDecimals` and at most `maxDecimals` decimals, trailing zeros
// beyond the minimum dropped: (30, 0, 2) "30", (8.88f, 2, 2) "8.88", (2.5, 0, 2) "2.5".
std::string Decimals(double value, int minDecimals, int maxDecimals);

}  // namespace CultureText

}  // namespace platform
