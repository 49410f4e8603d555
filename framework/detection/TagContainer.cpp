/*
 * Builds a container's tag set on first use and answers tag queries from it. Tags fills the set
 * through FillTagSet, whose two flags live in the container, so later calls return the same set
 * without reading its sources again. Contains goes through that set only while the game plays.
 */
#include "framework/detection/TagContainer.h"

#include <algorithm>

#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace varnel {

void detail::FillTagSet(const std::vector<std::string>& tagList, bool alsoUseTagDefiners,
                        const platform::SceneObject* object, std::unordered_set<std::string>& tagSet,
                        bool& createdSet, bool& retrievedTagDefiners) {
    if (!createdSet) {
        tagSet.insert(tagList.begin(), tagList.end());
        createdSet = true;
    }
    if (alsoUseTagDefiners && !retrievedTagDefiners) {
        if (object) {
            for (TagDefiner* definer : object->GetComponents<TagDefiner>()) tagSet.insert(definer->Tag());
        }
        // Set even when the object is null, so a null object is not tried again.
        retrievedTagDefiners = true;
    }
}

const std::unordered_set<std::string>& TagContainer::Tags() {
    detail::FillTagSet(_tagList, _alsoUseTagDefiners, GetSceneObject(), _tagSet, _createdSet,
                       _retrievedTagDefiners);
    return _tagSet;
}

bool TagContainer::Contains(const std::string& tag) {
    // Outside play the set is left unbuilt, so edits to the list show at once.
    if (platform::Time::IsPlaying()) return Tags().contains(tag);
    return std::find(_tagList.begin(), _tagList.end(), tag) != _tagList.end();
}

}  // namespace varnel
