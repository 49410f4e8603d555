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
    adopted->_storeSlot = _assets.size();
    _assets.push_back(std::move(asset));
    detail::InvokeCallback(adopted, [adopted] { adopted->OnCreated(); });
    return adopted;
}

void AssetStore::DestroyNow(DataAsset& asset) {
    if (!Holds(asset) || asset.IsDestroyed()) return;
    detail::EngineScope scope;
    detail::InvokeCallback(&asset, [&asset] { asset.OnDestroy(); });
    // OnDestroy may have destroyed it already, or changed the store.
    if (!Holds(asset)) return;
    std::unique_ptr<DataAsset> owned = std::move(_assets[asset._storeSlot]);
    ++_vacant;
    if (_vacant * 2 > _assets.size()) {
        // Close up the slots, keeping the order of adoption.
        std::erase_if(_assets, [](const auto& held) { return !held; });
        _vacant = 0;
        for (size_t slot = 0; slot < _assets.size(); ++slot) _assets[slot]->_storeSlot = slot;
    }
    detail::ObjectAccess::MarkDestroyed(*owned);
    detail::EngineScope::Bury(std::move(owned));
}

bool AssetStore::Contains(const DataAsset& asset) const { return Holds(asset); }

void AssetStore::Clear() {
    auto assets = std::move(_assets);
    _assets.clear();
    _vacant = 0;
    assets.clear();
}

}  // namespace platform
