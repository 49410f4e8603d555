#include "framework/fields/VarFieldBase.h"

namespace varnel {

platform::Color VarFieldBase::ValidateColor(bool hasKey, bool direct) {
    if (hasKey) return platform::Color::green;
    return direct ? platform::Color::white : platform::Color::red;
}

}  // namespace varnel
