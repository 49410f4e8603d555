#include "framework/detection/TagContainer.h"

#include <algorithm>

#include "platform/objects/SceneObject.h"
#include "platform/objects/Time.h"

namespace varnel {

const std::unordered_set<std::string>& TagContainer::Tags() {
    if (!_createdSet) {
        _tagSet.insert(_tagList.begin(), _tagList.end());
        _createdSet = true;
    }
    if (_alsoUseTagDefiners && !_retrievedTagDefiners) {
        if (platform::SceneObject* object = GetSceneObject()) {
            for (TagDefiner* definer : object->GetComponents<TagDefiner>()) _tagSet.insert(definer->Tag());
        }
        _retrievedTagDefiners = true;
    }
    return _tagSet;
}

bool TagContainer::Contains(const std::string& tag) {
    if (platform::Time::IsPlaying()) return Tags().contains(tag);
    return std::find(_tagList.begin(), _tagList.end(), tag) != _tagList.end();
}

}  // namespace varnel
