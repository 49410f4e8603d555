#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/blackboards/InjectableAssets.h"
#include "framework/variables/KeywordInfo.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// The asset that names an inventory item: its key text is built once from its keyword pairs,
// "ID=value" joined by ",", and then kept.
class ItemKeyProvider : public platform::DataAsset, public IKeyProvider<std::string> {
  public:
    std::string Key() const override;
    // Presets the kept key text.
    void SetKey(std::string key) { _generatedKey = std::move(key); }
    // Only while authoring: in a running game it logs "Never do that!" and changes nothing. The
    // kept key text stays.
    void SetKeywords(const std::vector<KeywordInfo>& entries);
    const std::vector<KeywordInfo>& Keywords() const { return _keywords; }

  private:
    std::vector<KeywordInfo> _keywords;
    mutable std::string _generatedKey;
};

// An item's save identity.
class ItemKey {
  public:
    ItemKey() = default;
    ItemKey(std::string saveId, std::string itemCodeName, std::string keywords = {})
        : _saveID(std::move(saveId)),
          _itemCodeName(std::move(itemCodeName)),
          _keywords(std::move(keywords)) {}

    const std::string& SaveID() const { return _saveID; }
    const std::string& ItemCodeName() const { return _itemCodeName; }
    // True when the other's save ID is set and both save ID and code name agree.
    bool Equals(const ItemKey& other) const {
        return !other._saveID.empty() && _saveID == other._saveID && _itemCodeName == other._itemCodeName;
    }
    // Keys without a save ID equal each other and nothing else.
    friend bool operator==(const ItemKey& a, const ItemKey& b) {
        if (a._saveID.empty() || b._saveID.empty()) return a._saveID.empty() && b._saveID.empty();
        return a.Equals(b);
    }
    size_t GetHashCode() const;
    // "[" save ID "-" code name "{" keywords "}]".
    std::string ToString() const { return "[" + _saveID + "-" + _itemCodeName + "{" + _keywords + "}]"; }
    void ShowTotal() const;

    std::string _saveID;
    std::string _itemCodeName;
    std::string _keywords;
};

}  // namespace varnel

template <>
struct std::hash<varnel::ItemKey> {
    size_t operator()(const varnel::ItemKey& key) const noexcept { return key.GetHashCode(); }
};
