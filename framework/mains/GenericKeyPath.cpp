/*
 * Keeps one process-wide State behind Get() and rebuilds its key list on demand. Key events only
 * mark the list stale, so a burst of them costs one resource scan, paid by the next
 * GetAllResourceKeys. InitIfNot hooks those events and has to run before the cached list can be
 * relied on, which is why GetAllResourceKeys calls it first.
 */
#include "framework/mains/GenericKeyPath.h"

#include "platform/core/StaticReset.h"
#include "platform/io/Resources.h"

namespace varnel {

struct GenericKeyPath::State {
    bool isInit = false;
    bool requireUpdate = true;
    platform::Ref<StringListConfig> pathListConfig;
    std::vector<ResourceGenericKeyInfo> keys;
    std::unordered_map<platform::Type, std::vector<platform::Ref<GenericKey>>> typeToKeyDictionary;
};

GenericKeyPath::State& GenericKeyPath::Get() {
    static State state;
    static platform::StaticReset::Registration reset([] {
        // The listeners go before the assignment below, because that assignment clears isInit, the
        // only record that they were added.
        if (state.isInit) {
            GenericKey::onCreate().Remove(&state, "GenericKeyPath");
            GenericKey::onDestroy().Remove(&state, "GenericKeyPath");
        }
        state = State();
    });
    return state;
}

void GenericKeyPath::InitIfNot() {
    State& state = Get();
    if (state.isInit) return;
    GenericKey::onCreate().Add(&state, "GenericKeyPath", [](GenericKey& key) { SetRequireUpdate(key); });
    GenericKey::onDestroy().Add(&state, "GenericKeyPath", [](GenericKey& key) { SetRequireUpdate(key); });
    state.requireUpdate = true;
    state.isInit = true;
}

void GenericKeyPath::SetRequireUpdate(GenericKey& key) {
    (void)key;
    // The per-type dictionary is emptied at once, but keys keeps its old entries until the next
    // Update, so direct readers of Keys() need to check RequireUpdate().
    Get().typeToKeyDictionary = {};
    Get().requireUpdate = true;
}

void GenericKeyPath::Update(std::vector<ResourceGenericKeyInfo> keys, StringListConfig* pathListConfig) {
    State& state = Get();
    state.requireUpdate = false;
    state.keys = std::move(keys);
    state.pathListConfig = pathListConfig;
}

bool GenericKeyPath::RequireUpdate() { return Get().requireUpdate; }
const std::vector<ResourceGenericKeyInfo>& GenericKeyPath::Keys() { return Get().keys; }
std::unordered_map<platform::Type, std::vector<platform::Ref<GenericKey>>>&
GenericKeyPath::TypeToKeyDictionary() {
    return Get().typeToKeyDictionary;
}

const std::vector<ResourceGenericKeyInfo>* GenericKeyPath::GetAllResourceKeys() {
    InitIfNot();
    if (RequireUpdate()) {
        auto* config = platform::Resources::Load<StringListConfig>(StringListConfig::kDataSetKeyPaths);
        if (!config) return nullptr;
        // A key that LoadAll returns for two listed paths is recorded twice, once with each path.
        std::vector<ResourceGenericKeyInfo> found;
        for (const std::string& path : config->List())
            for (GenericKey* key : platform::Resources::LoadAll<GenericKey>(path))
                found.push_back({key, path});
        Update(std::move(found), config);
    }
    // Points into the shared state, so a later rebuild replaces the contents under a caller that
    // kept it.
    return &Keys();
}

}  // namespace varnel
