#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// One named device advertising identifier.
struct IDFAEntry {
    std::string Name;
    std::string IDFA;
};

struct IDFAListAuthored {
    std::vector<IDFAEntry> _idfaEntries;
};

// Named advertising identifiers of developer test devices, looked up by identifier. The
// identifiers are personal data: the list is filled by hand on a developer's machine only, never
// carried by shipped content, and nothing here logs or saves them.
class IDFAList : public platform::DataAsset, private IDFAListAuthored {
  public:
    IDFAList() = default;
    IDFAList(const IDFAList& other) : platform::DataAsset(other), IDFAListAuthored(other) {}

    std::vector<IDFAEntry>& Entries() { return _idfaEntries; }

    // Built on first access from the entries as they are then; later edits are not reflected.
    // A repeated identifier keeps its first entry; the error names no identifier.
    const std::unordered_map<std::string, IDFAEntry>& IDFADictionary() {
        if (!_dictionaryConstructed) {
            _dictionaryConstructed = true;
            for (const IDFAEntry& entry : _idfaEntries)
                if (!_idfaDictionary.emplace(entry.IDFA, entry).second)
                    platform::Log::Error(
                        "An advertising identifier is listed twice; the first entry is kept");
        }
        return _idfaDictionary;
    }

  private:
    std::unordered_map<std::string, IDFAEntry> _idfaDictionary;
    bool _dictionaryConstructed = false;
};

}  // namespace varnel
