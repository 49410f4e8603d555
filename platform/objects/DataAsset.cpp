#include "platform/objects/DataAsset.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Lifetime.h"
#include "platform/core/StaticReset.h"

namespace platform {

DataAsset::~DataAsset() = default;

std::unique_ptr<DataAsset> DataAsset::Clone() const {
    throw NotSupportedError("The data asset " + TypeName() + " cannot be copied");
}

AssetStore& AssetStore::Instance() {
    static AssetStore store;
    static StaticReset::Registration reset([] { store.Clear(); });
    return store;
}

DataAsset* AssetStore::Adopt(std::unique_ptr<DataAsset> asset) {
    DataAsset* adopted = asset.get();
    _assets.push_back(std::move(asset));
    detail::InvokeCallback(adopted, [adopted] { adopted->OnCreated(); });
    return adopted;
}

void AssetStore::DestroyNow(DataAsset& asset) {
    auto it = std::find_if(_assets.begin(), _assets.end(), [&](const auto& a) { return a.get() == &asset; });
    if (it == _assets.end() || asset.IsDestroyed()) return;
    detail::EngineScope scope;
    detail::InvokeCallback(&asset, [&asset] { asset.OnDestroy(); });
    // OnDestroy may have changed the store; look again.
    it = std::find_if(_assets.begin(), _assets.end(), [&](const auto& a) { return a.get() == &asset; });
    if (it == _assets.end()) return;
    std::unique_ptr<DataAsset> owned = std::move(*it);
    _assets.erase(it);
    detail::ObjectAccess::MarkDestroyed(*owned);
    detail::EngineScope::Bury(std::move(owned));
}

bool AssetStore::Contains(const DataAsset& asset) const {
    return std::any_of(_assets.begin(), _assets.end(), [&](const auto& a) { return a.get() == &asset; });
}

void AssetStore::Clear() {
    auto assets = std::move(_assets);
    _assets.clear();
    assets.clear();
}

}  // namespace platform
