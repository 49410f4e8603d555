#pragma once

#include <vector>

#include "framework/states/MonoStateComponent.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

struct RodiOnEnterAddTagsToMainAuthored {
    bool _removeOnExit = true;
    std::vector<platform::Ref<GenericKey>> _tags;
};

// Puts its tags on the main while it runs; with _removeOnExit it takes all of them off at exit,
// also those the main carried before.
class RodiOnEnterAddTagsToMain : public platform::Cloneable<RodiOnEnterAddTagsToMain, MonoStateComponent>,
                                 public RodiOnEnterAddTagsToMainAuthored {
  public:
    RodiOnEnterAddTagsToMain() = default;
    RodiOnEnterAddTagsToMain(const RodiOnEnterAddTagsToMain& o)
        : Cloneable(o), RodiOnEnterAddTagsToMainAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
};

struct RodiOnEnterRemoveTagsToMainAuthored {
    bool _addOnExit = true;
    std::vector<platform::Ref<GenericKey>> _tags;
};

// Takes its tags off the main while it runs; with _addOnExit it puts all of them on at exit.
class RodiOnEnterRemoveTagsToMain
    : public platform::Cloneable<RodiOnEnterRemoveTagsToMain, MonoStateComponent>,
      public RodiOnEnterRemoveTagsToMainAuthored {
  public:
    RodiOnEnterRemoveTagsToMain() = default;
    RodiOnEnterRemoveTagsToMain(const RodiOnEnterRemoveTagsToMain& o)
        : Cloneable(o), RodiOnEnterRemoveTagsToMainAuthored(o) {}

  protected:
    void OnBBMainEnter() override;
    void OnBBMainExit() override;
};

namespace detail {
// Sets or clears each listed tag (by its key's ID) on the main, touching only those that differ.
void ModifyTags(IMainBehaviour* main, const std::vector<platform::Ref<GenericKey>>& tags, bool value);
// The target carries at least one of `any` (an empty list passes nothing), none of `mustNot` and
// all of `must`.
bool PassesTargetTags(IMainBehaviour& target, const std::vector<platform::Ref<GenericKey>>& any,
                      const std::vector<platform::Ref<GenericKey>>& mustNot,
                      const std::vector<platform::Ref<GenericKey>>& must);
}  // namespace detail

}  // namespace varnel
