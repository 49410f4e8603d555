/*
 * Puts tags on a main or takes them off as two states are entered and left, and tests a target's
 * tags against three lists. Both states hand their list to ModifyTags, the adding one with true at
 * enter and false at exit, the removing one the other way round. Nothing is remembered in between,
 * so the exit step works through the whole list again.
 */
#include "framework/character/data/TagStates.h"

#include "framework/mains/MainBehaviour.h"

namespace varnel {

namespace detail {
void ModifyTags(IMainBehaviour* main, const std::vector<platform::Ref<GenericKey>>& tags, bool value) {
    auto* tagged = dynamic_cast<MainBehaviour*>(main);
    // A null main, or one that is not a MainBehaviour, has no flag tags to change.
    if (!tagged) return;
    for (const platform::Ref<GenericKey>& key : tags) {
        if (const GenericKey* live = key.Get()) tagged->ModifyFlagTag(live->ID(), value);
    }
}

bool PassesTargetTags(IMainBehaviour& target, const std::vector<platform::Ref<GenericKey>>& any,
                      const std::vector<platform::Ref<GenericKey>>& mustNot,
                      const std::vector<platform::Ref<GenericKey>>& must) {
    const auto& tags = target.Tags();
    // An empty reference counts as not carried: it changes nothing in `any` or `mustNot`, but in
    // `must` it fails the target.
    auto carries = [&tags](const platform::Ref<GenericKey>& key) {
        const GenericKey* live = key.Get();
        return live && tags.contains(live->ID());
    };
    bool anyExists = false;
    for (const auto& key : any) anyExists = anyExists || carries(key);
    if (!anyExists) return false;
    for (const auto& key : mustNot)
        if (carries(key)) return false;
    for (const auto& key : must)
        if (!carries(key)) return false;
    return true;
}
}  // namespace detail

void RodiOnEnterAddTagsToMain::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    detail::ModifyTags(Main(), _tags, true);
}

void RodiOnEnterAddTagsToMain::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_removeOnExit) detail::ModifyTags(Main(), _tags, false);
}

void RodiOnEnterRemoveTagsToMain::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    detail::ModifyTags(Main(), _tags, false);
}

void RodiOnEnterRemoveTagsToMain::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_addOnExit) detail::ModifyTags(Main(), _tags, true);
}

}  // namespace varnel
