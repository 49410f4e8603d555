/*
 * Forms a key's string ID and its default blackboard category. ID() reads the prefix last stored
 * by UpdateKeywordString, so a change to the keyword pairs shows in the ID only after that method
 * has run again.
 */
#include "framework/variables/CustomVariableKey.h"

#include "platform/debug/BuildInfo.h"
#include "platform/objects/Time.h"

namespace varnel {

std::string CustomVariableKey<void>::ID() const {
    if (!_addPrefixKeywords) return _id;
    return _prefixKeyword + "_" + _id;
}

void CustomVariableKey<void>::UpdateKeywordString() {
    std::string prefix;
    for (size_t i = 0; i < _keywordSetup.size(); ++i) {
        const KeywordInfo& entry = _keywordSetup[i];
        // An entry without its keys cannot be formed and is left out.
        const GenericKey* key = entry.Key.Get();
        const GenericKey* valueKey = entry.ObjectValue.Get();
        if (!key || (entry.UseKeyForValue() && !valueKey)) continue;
        if (!prefix.empty() || i > 0) prefix += ",";
        // Two entries, key A with the text x and key B with a value key whose ID is y, give
        // "A=x,B=y".
        prefix += key->ID() + "=" + (entry.UseKeyForValue() ? valueKey->ID() : entry.StringValue);
    }
    _prefixKeyword = prefix;
}

void CustomVariableKey<void>::SetIDEditor(const std::string& id) {
    // Authoring only: a running game never changes a key's ID.
    if (platform::BuildInfo::IsEditor() && !platform::Time::IsPlaying()) _id = id;
}

std::string CustomVariableKey<void>::GlobalBlackboardID() const {
    // The fallback is repeated here, so a key gives the same name before OnCreated has filled its
    // category.
    return _blackboardCategory.empty() ? ValueType().Name() : _blackboardCategory;
}

void CustomVariableKey<void>::OnCreated() {
    if (_blackboardCategory.empty()) _blackboardCategory = ValueType().Name();
}

}  // namespace varnel
