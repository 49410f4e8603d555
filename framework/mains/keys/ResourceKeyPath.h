#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/variables/GenericKey.h"
#include "framework/variables/UIPanelKey.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Type.h"
#include "platform/io/Resources.h"

namespace varnel {

// One key found for the editor lists, with the resource folder it was found in.
struct ResourceGenericKeyInfo {
    platform::Ref<GenericKey> Key;
    std::string Path;
};

// A cache of the TKey assets under the resource folders that the path-list resource of Derived
// (Derived::kPathListResource, a StringListConfig) names, for the editor's pick lists. It turns
// stale whenever any key asset is created or destroyed and is rebuilt by the next listing.
template <class Derived, class TKey>
class ResourceKeyPath {
  public:
    using TypeToKeys = std::unordered_map<platform::Type, std::vector<platform::Ref<GenericKey>>>;

    // Starts watching key creation and destruction, once.
    static void InitIfNot() {
        State& state = Get();
        if (state.isInit) return;
        GenericKey::onCreate().Add(&state, kWatchKey, [](GenericKey& key) { SetRequireUpdate(key); });
        GenericKey::onDestroy().Add(&state, kWatchKey, [](GenericKey& key) { SetRequireUpdate(key); });
        state.requireUpdate = true;
        state.isInit = true;
    }
    static void SetRequireUpdate(GenericKey& key) {
        (void)key;
        Get().typeToKeyDictionary = {};
        Get().requireUpdate = true;
    }
    static void Update(std::vector<ResourceGenericKeyInfo> keys, StringListConfig* pathListConfig) {
        State& state = Get();
        state.requireUpdate = false;
        state.keys = std::move(keys);
        state.pathListConfig = pathListConfig;
    }
    static bool RequireUpdate() { return Get().requireUpdate; }
    static const std::vector<ResourceGenericKeyInfo>& Keys() { return Get().keys; }
    static StringListConfig* PathListConfig() { return Get().pathListConfig.Get(); }
    static TypeToKeys& TypeToKeyDictionary() { return Get().typeToKeyDictionary; }

    // Rebuilds when stale: every TKey under each listed folder, folder by folder in list order.
    // None when the path list is missing; the cache then stays stale.
    static const std::vector<ResourceGenericKeyInfo>* GetAllResourceKeys() {
        InitIfNot();
        if (RequireUpdate()) {
            auto* config = platform::Resources::Load<StringListConfig>(Derived::kPathListResource);
            if (!config) return nullptr;
            std::vector<ResourceGenericKeyInfo> found;
            for (const std::string& path : config->List())
                for (TKey* key : platform::Resources::LoadAll<TKey>(path)) found.push_back({key, path});
            Update(std::move(found), config);
        }
        return &Keys();
    }

  private:
    static constexpr const char* kWatchKey = "ResourceKeyPath";

    struct State {
        bool isInit = false;
        bool requireUpdate = true;
        platform::Ref<StringListConfig> pathListConfig;
        std::vector<ResourceGenericKeyInfo> keys;
        TypeToKeys typeToKeyDictionary;
    };

    static State& Get() {
        static State state;
        static platform::StaticReset::Registration reset([] {
            if (state.isInit) {
                GenericKey::onCreate().Remove(&state, kWatchKey);
                GenericKey::onDestroy().Remove(&state, kWatchKey);
            }
            state = State();
        });
        return state;
    }
};

}  // namespace varnel
