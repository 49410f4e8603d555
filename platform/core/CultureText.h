#pragma once

#include <string>

namespace platform {

// Number texts as the player's culture shows them: the process's global C++ locale gives the decimal
// separator. No digit grouping.
namespace CultureText {

// The general form with at most seven significant digits: "2.5", "0.3333333", "1E+07".
std::string Float(float value);

}  // namespace CultureText

}  // namespace platform
