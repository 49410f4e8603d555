/*
 * Builds an item's key text from its keyword entries on request and keeps it, so entries replaced
 * afterwards do not change a text already built. It also holds the hash and log output of ItemKey.
 */
#include "framework/ui/ItemKeyProvider.h"

#include "platform/core/Log.h"
#include "platform/math/HashCombine.h"
#include "platform/objects/Time.h"

namespace varnel {

namespace {

// Assets are compared by identity and StringValue by content, including a StringValue that the key
// text leaves out.
bool SameEntry(const KeywordInfo& a, const KeywordInfo& b) {
    return a.Key.Get() == b.Key.Get() && a._useKeyForValue == b._useKeyForValue &&
           a.StringValue == b.StringValue && a.ObjectValue.Get() == b.ObjectValue.Get();
}

}  // namespace

std::string ItemKeyProvider::Key() const {
    // Empty means not built yet, so a provider without keywords runs through the build on each
    // call.
    if (!_generatedKey.empty()) return _generatedKey;
    std::string key;
    for (size_t i = 0; i < _keywords.size(); ++i) {
        const KeywordInfo& entry = _keywords[i];
        // A missing key asset adds no text but the "=" still follows: with the value "x" the entry
        // reads "=x".
        key += entry.Key ? entry.Key->ID() : std::string();
        key += "=";
        if (entry.UseKeyForValue()) {
            key += entry.ObjectValue ? entry.ObjectValue->ID() : std::string();
        } else {
            key += entry.StringValue;
        }
        // The separator test finds the first entry equal to this one, so a list ending in two equal
        // entries ends with ","; saved keys keep that form.
        size_t first = 0;
        while (first < _keywords.size() && !SameEntry(_keywords[first], entry)) ++first;
        // Two different entries give "a=1,b=2"; two equal ones both find index 0, which is not the
        // last index 1, and give "a=1,a=1,".
        if (first != _keywords.size() - 1) key += ",";
    }
    _generatedKey = key;
    return _generatedKey;
}

void ItemKeyProvider::SetKeywords(const std::vector<KeywordInfo>& entries) {
    if (platform::Time::IsPlaying()) {
        platform::Log::Error("Never do that!", this);
        return;
    }
    _keywords = entries;
}

size_t ItemKey::GetHashCode() const {
    size_t hash = std::hash<std::string>()(_saveID);
    platform::detail::HashCombine(hash, std::hash<std::string>()(_itemCodeName));
    return hash;
}

void ItemKey::ShowTotal() const { platform::Log::Message(ToString()); }

}  // namespace varnel
