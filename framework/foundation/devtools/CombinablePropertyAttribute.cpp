#include "framework/foundation/devtools/CombinablePropertyAttribute.h"

#include "platform/core/Log.h"

namespace varnel {

void CombinablePropertyAttribute::Init(platform::FieldInfo fieldInfo,
                                       std::vector<platform::Ref<platform::Object>> targets) {
    _fieldInfo = std::move(fieldInfo);
    _targets = std::move(targets);
    _isInitialized = true;
}

const platform::FieldInfo& CombinablePropertyAttribute::fieldInfo() const {
    if (!_isInitialized) platform::Log::Error(kNotInitializedError);
    return _fieldInfo;
}

const std::vector<platform::Ref<platform::Object>>& CombinablePropertyAttribute::targets() const {
    if (!_isInitialized) platform::Log::Error(kNotInitializedError);
    return _targets;
}

}  // namespace varnel
