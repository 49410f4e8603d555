#include "framework/foundation/devtools/DisableIfBase.h"

#include "platform/core/Errors.h"

namespace varnel {

DisableIfBase::DisableIfBase(platform::Boxed isEqualTo, platform::Boxed isNotEqualTo, bool isAndOperation,
                             std::vector<std::string> propertyNames)
    : _propertyNames(std::move(propertyNames)), _isAndOperation(isAndOperation) {
    if (isEqualTo.HasValue() == isNotEqualTo.HasValue()) throw platform::ArgumentError(kExactlyOneError);
    if (isEqualTo.HasValue()) {
        _testValue = std::move(isEqualTo);
        _disableResult = true;
    } else {
        _testValue = std::move(isNotEqualTo);
        _disableResult = false;
    }
    platform::Type type = _testValue.Type();
    if (type != platform::TypeOf<bool>() && !type.IsEnum()) throw platform::ArgumentError(kValueKindError);
}

}  // namespace varnel
