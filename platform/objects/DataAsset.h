#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

// An authored data asset. The asset store owns it; others hold it through Ref<T>.
class DataAsset : public Object {
  public:
    ~DataAsset() override;

    // Creates an asset in the store: `configure` sets its authored fields, then OnCreated runs, as
    // when the engine loads an asset.
    template <class T>
    static T* Create(std::string name = {}, const std::function<void(T&)>& configure = {});

    // A fresh copy for instantiation; classes that can be copied implement it through
    // Cloneable<T, DataAsset>. The default refuses.
    virtual std::unique_ptr<DataAsset> Clone() const;

    // The engine's creation callback: after the asset was created or loaded.
    virtual void OnCreated() {}
    // Serialisation hooks, called by whoever saves or loads the asset's fields.
    virtual void OnBeforeSave() {}
    virtual void OnAfterLoad() {}
    virtual void OnDestroy() {}

  protected:
    DataAsset() = default;
    DataAsset(const DataAsset& other) : Object(other) {}
    DataAsset& operator=(const DataAsset&) = delete;

  private:
    friend class AssetStore;
    // Its place in the store, so destroying it looks nothing up; a copy has none of its own.
    size_t _storeSlot = SIZE_MAX;
};

// Owns every data asset of the process (assets belong to no world).
class AssetStore {
  public:
    static AssetStore& Instance();

    // Takes the asset in and runs its OnCreated (an exception there is logged).
    DataAsset* Adopt(std::unique_ptr<DataAsset> asset);
    // OnDestroy, then handles read absent and the asset is freed.
    void DestroyNow(DataAsset& asset);
    bool Contains(const DataAsset& asset) const;
    size_t Count() const { return _assets.size() - _vacant; }

    // In the order they were adopted.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const auto& asset : _assets)
            if (T* typed = dynamic_cast<T*>(asset.get())) found.push_back(typed);
        return found;
    }
    // Frees every asset without callbacks (process reset).
    void Clear();

  private:
    bool Holds(const DataAsset& asset) const {
        return asset._storeSlot < _assets.size() && _assets[asset._storeSlot].get() == &asset;
    }

    // In adoption order; a destroyed asset leaves its slot empty until half of them are.
    std::vector<std::unique_ptr<DataAsset>> _assets;
    size_t _vacant = 0;
};

template <class T>
T* DataAsset::Create(std::string name, const std::function<void(T&)>& configure) {
    static_assert(std::is_base_of_v<DataAsset, T>, "Create makes data assets");
    auto asset = std::make_unique<T>();
    asset->SetName(std::move(name));
    if (configure) configure(*asset);
    T* created = asset.get();
    AssetStore::Instance().Adopt(std::move(asset));
    return created;
}

}  // namespace platform
