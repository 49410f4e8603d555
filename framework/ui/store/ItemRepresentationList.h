#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/blackboards/BaseScriptableVariableBlackboard.h"
#include "framework/ui/ItemKeyProvider.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// One item of a store list: its key and the blackboard that holds its data.
struct ItemKPToSVBPair {
    platform::Ref<ItemKeyProvider> KeyProvider;
    platform::Ref<BaseScriptableVariableBlackboard> SVB;
};

struct ItemRepresentationListAuthored {
    std::vector<ItemKPToSVBPair> _pairs;
    // A tree: no list reaches itself through its sub-lists.
    std::vector<platform::Ref<class ItemRepresentationList>> _subLists;
    // Authoring tools only.
    std::vector<platform::Ref<GenericKey>> _expectedPrefixKeywords;
    std::string _keyLocation;
    std::string _svbLocation;
    std::map<std::string, platform::Ref<ItemKeyProvider>> _keyDictionary;
    std::map<std::string, platform::Ref<BaseScriptableVariableBlackboard>> _svbDictionary;
};

// An authored list of items with their data, which may nest further lists.
class ItemRepresentationList : public platform::DataAsset, public ItemRepresentationListAuthored {
  public:
    const std::vector<ItemKPToSVBPair>& Pairs() const { return _pairs; }
    void SetPairs(std::vector<ItemKPToSVBPair> pairs) { _pairs = std::move(pairs); }
    const std::vector<platform::Ref<ItemRepresentationList>>& SubLists() const { return _subLists; }
    void SetSubLists(std::vector<platform::Ref<ItemRepresentationList>> lists) {
        _subLists = std::move(lists);
    }
    const std::vector<platform::Ref<GenericKey>>& ExpectedPrefixKeywords() const {
        return _expectedPrefixKeywords;
    }
    const std::string& KeyLocation() const { return _keyLocation; }
    const std::string& SvbLocation() const { return _svbLocation; }
    const std::map<std::string, platform::Ref<ItemKeyProvider>>& KeyDictionary() const {
        return _keyDictionary;
    }
    const std::map<std::string, platform::Ref<BaseScriptableVariableBlackboard>>& SvbDictionary() const {
        return _svbDictionary;
    }

    // Own pairs first, then each sub-list's result in order (depth first). A list met again on the
    // way down is not walked twice, so a broken tree still ends.
    std::vector<ItemKPToSVBPair> GetRepresentationsWithSubLists() const;
    void FillList() {
        if (editorFillList) editorFillList();
    }
    void OnIteratedProcess() { FillList(); }

    // Installed by authoring tools.
    std::function<void()> editorFillList;

  private:
    void Collect(std::vector<ItemKPToSVBPair>& out, std::vector<const ItemRepresentationList*>& path) const;
};

}  // namespace varnel
