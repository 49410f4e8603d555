#pragma once

#include <unordered_map>
#include <vector>

#include "framework/variables/GenericKey.h"
#include "framework/variables/UIPanelKey.h"
#include "platform/core/Type.h"
#include "platform/objects/Ref.h"

namespace varnel {

// One key found for the editor lists, with the resource folder it was found in.
struct ResourceGenericKeyInfo {
    platform::Ref<GenericKey> Key;
    std::string Path;
};

// Cache of the data-set keys under the folders that "PathLists/DataSetKeyPaths" lists, for the
// editor's pick lists; stale whenever a key asset is created or destroyed.
class GenericKeyPath {
  public:
    static void InitIfNot();
    static void SetRequireUpdate(GenericKey& key);
    static void Update(std::vector<ResourceGenericKeyInfo> keys, StringListConfig* pathListConfig);
    static bool RequireUpdate();
    static const std::vector<ResourceGenericKeyInfo>& Keys();
    static std::unordered_map<platform::Type, std::vector<platform::Ref<GenericKey>>>& TypeToKeyDictionary();
    // Rebuilds when stale; none when the path list is missing (the cache then stays stale).
    static const std::vector<ResourceGenericKeyInfo>* GetAllResourceKeys();

  private:
    struct State;
    static State& Get();
};

}  // namespace varnel
