#pragma once

#include <string>

#include "platform/core/Boxed.h"
#include "platform/core/Type.h"

namespace varnel {

// Remote configuration values by name.
class IRemoteDataProvider {
  public:
    virtual ~IRemoteDataProvider() = default;

    // The remote value named `remoteName` as a T, or `defaultValue`.
    template <class T>
    T GetRemoteData(const std::string& remoteName, T defaultValue) {
        return GetRemoteDataBoxed(remoteName, platform::TypeOf<T>(), platform::Boxed(std::move(defaultValue)))
            .template Unbox<T>();
    }
    virtual bool DoesRemoteDataExist(const std::string& remoteName) = 0;

  protected:
    // The value of `valueType` named `remoteName`, or `defaultValue` (which holds a `valueType`).
    virtual platform::Boxed GetRemoteDataBoxed(const std::string& remoteName, platform::Type valueType,
                                               const platform::Boxed& defaultValue) = 0;
};

}  // namespace varnel
