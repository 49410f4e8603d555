#pragma once

#include "framework/mains/keys/ResourceKeyPath.h"
#include "framework/variables/GenericKey.h"
#include "framework/variables/UIPanelKey.h"

namespace varnel {

// The data-set keys under the folders that "PathLists/DataSetKeyPaths" lists.
class GenericKeyPath : public ResourceKeyPath<GenericKeyPath, GenericKey> {
  public:
    static constexpr const char* kPathListResource = StringListConfig::kDataSetKeyPaths;
};

}  // namespace varnel
