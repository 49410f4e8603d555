/*
 * Keeps a set of tags in step with a numeric attribute, from one check at entry and another at
 * each change of the current value.
 */
#include "framework/character/RodiAddTagWhenAttributeNotMinimumState.h"

#include "framework/character/data/TagStates.h"

namespace varnel {

void RodiAddTagWhenAttributeNotMinimumState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _subscribed = _attribute.GetDataSet(*Main());
    if (!_subscribed) return;
    // Applied once by hand, since the event reports only later changes.
    ApplyTagRule();
    _subscribed->onCurrentChanged().Add<&RodiAddTagWhenAttributeNotMinimumState::OnCurrentChanged>(*this);
}

void RodiAddTagWhenAttributeNotMinimumState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (_subscribed)
        _subscribed->onCurrentChanged().Remove<&RodiAddTagWhenAttributeNotMinimumState::OnCurrentChanged>(
            *this);
    _subscribed = nullptr;
    // Runs even when no attribute was found at entry.
    if (_removeOnExit) detail::ModifyTags(Main(), _tags, false);
}

void RodiAddTagWhenAttributeNotMinimumState::ApplyTagRule() {
    if (!_subscribed) return;
    // The comparison is strict: with a minimum of 0, a current value of 0 clears the tags and 0.5
    // sets them.
    detail::ModifyTags(Main(), _tags, _subscribed->Current() > _subscribed->CurrentMin());
}

}  // namespace varnel
