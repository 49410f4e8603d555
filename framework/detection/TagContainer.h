#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/detection/ITagContainer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Component.h"

namespace platform {
class SceneObject;
}

namespace varnel {
namespace detail {
// The rule every tag container follows: the authored list is copied into the set once, then (when
// asked) the tags of the TagDefiner components on the object, once; later changes are not seen.
void FillTagSet(const std::vector<std::string>& tagList, bool alsoUseTagDefiners,
                const platform::SceneObject* object, std::unordered_set<std::string>& tagSet,
                bool& createdSet, bool& retrievedTagDefiners);
}  // namespace detail

// Contributes one tag to the TagContainer of its object.
class TagDefiner : public platform::Cloneable<TagDefiner>, public ITagDefiner {
  public:
    const std::string& Tag() const override { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    std::string _tag;
};

// The string tags of one scene object: the authored list, plus (when asked to) the tags of the
// TagDefiner components beside it. Each source is read once, on the first use of the set.
class TagContainer : public platform::Cloneable<TagContainer>, public ITagContainer {
  public:
    const std::unordered_set<std::string>& Tags() override;
    // While the game runs, whether Tags holds the tag; in the authoring tools, the list only.
    bool Contains(const std::string& tag);

    // Authored.
    std::vector<std::string> _tagList;
    bool _alsoUseTagDefiners = false;

  private:
    std::unordered_set<std::string> _tagSet;
    bool _createdSet = false;
    bool _retrievedTagDefiners = false;
};

}  // namespace varnel
