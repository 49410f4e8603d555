#pragma once

#include <memory>

#include "platform/objects/DataAsset.h"

namespace varnel {

// An authored asset that makes a fresh object for each user that asks.
template <class T>
class ObjectFactory : public platform::DataAsset {
  public:
    virtual std::unique_ptr<T> Create() const = 0;
};

}  // namespace varnel
