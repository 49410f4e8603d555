/*
 * Keeps one process-wide map from slash-trimmed paths to object references and answers single and
 * folder lookups from it. Every path is trimmed the same way before it reaches the map, so "/A/B/"
 * and "A/B" name one entry. An entry stays after its object is gone: lookups then give null or
 * skip it, until it is replaced, unregistered or cleared by a static reset.
 */
#include "platform/io/Resources.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace platform {

namespace {

// Ordinal (byte-wise) order of paths, so that a folder's entries lie side by side after it.
using Registry = std::map<std::string, Ref<Object>, std::less<>>;

Registry& Entries() {
    static Registry entries;
    static StaticReset::Registration reset([] { entries.clear(); });
    return entries;
}

std::string_view TrimSlashes(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return path;
}

}  // namespace

void Resources::Register(std::string_view path, Ref<Object> object) {
    path = TrimSlashes(path);
    if (path.empty()) {
        Log::Error("A resource cannot be registered without a path");
        return;
    }
    Entries().insert_or_assign(std::string(path), std::move(object));
}

bool Resources::Unregister(std::string_view path) {
    auto& entries = Entries();
    auto it = entries.find(TrimSlashes(path));
    if (it == entries.end()) return false;
    entries.erase(it);
    return true;
}

Object* Resources::Find(std::string_view path) {
    auto& entries = Entries();
    auto it = entries.find(TrimSlashes(path));
    return it == entries.end() ? nullptr : it->second.Get();
}

std::vector<Object*> Resources::ObjectsUnder(std::string_view folder) {
    folder = TrimSlashes(folder);
    std::vector<Object*> found;
    const auto& entries = Entries();
    auto add = [&found](const Ref<Object>& ref) {
        if (Object* object = ref.Get()) found.push_back(object);
    };
    if (folder.empty()) {
        for (const auto& [path, ref] : entries) add(ref);
        return found;
    }
    // The folder's own entry is looked up apart because the scan below starts at "A/": '-' sorts
    // before '/', so between "A" and "A/C" a key such as "A-B" can lie, which is not under "A".
    if (auto it = entries.find(folder); it != entries.end()) add(it->second);
    std::string prefix = std::string(folder) + "/";
    for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it) {
        add(it->second);
    }
    return found;
}

}  // namespace platform
