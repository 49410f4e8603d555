/*
 * Flattens a nested item list into one vector by walking it recursively, with the lists currently
 * being walked kept in a shared path.
 */
#include "framework/ui/store/ItemRepresentationList.h"

#include <algorithm>

namespace varnel {

std::vector<ItemKPToSVBPair> ItemRepresentationList::GetRepresentationsWithSubLists() const {
    std::vector<ItemKPToSVBPair> out;
    std::vector<const ItemRepresentationList*> path;
    Collect(out, path);
    return out;
}

void ItemRepresentationList::Collect(std::vector<ItemKPToSVBPair>& out,
                                     std::vector<const ItemRepresentationList*>& path) const {
    if (std::find(path.begin(), path.end(), this) != path.end()) return;
    path.push_back(this);
    out.insert(out.end(), _pairs.begin(), _pairs.end());
    for (const auto& sub : _subLists)
        if (const ItemRepresentationList* list = sub.Get()) list->Collect(out, path);
    // Leaves the path on the way up, so a list nested under two siblings is collected under both.
    path.pop_back();
}

}  // namespace varnel
