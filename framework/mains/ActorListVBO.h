/*
 * Hands the blackboard a shared list of actors under the key in _actorCVK. The list is held by
 * shared_ptr, so copying and remapping treat the vector itself, not just the pointer to it.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/blackboards/SharedListVBO.h"
#include "framework/blackboards/VariableBlackboardOverrider.h"
#include "framework/mains/Actor.h"
#include "framework/mains/keys/MainListKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Presets a list variable of actors with the overrider's own list.
class ActorListVBO final : public platform::Cloneable<ActorListVBO, VariableBlackboardOverrider> {
  public:
    using ActorList = std::vector<platform::Ref<Actor>>;

    ActorListVBO() = default;
    // A defaulted copy would share one vector between both overriders, so remapping the copy would
    // also rewrite the original's actors.
    ActorListVBO(const ActorListVBO& other)
        : Cloneable(other), _list(detail::CopyOwnedList(other._list)), _actorCVK(other._actorCVK) {}

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        detail::ApplySharedList(blackboard, _actorCVK, _list);
    }
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        // Dereferences _list unchecked, so it must never be null.
        detail::RemapOwnedList(map, *_list);
    }

    // Authored.
    std::shared_ptr<ActorList> _list = std::make_shared<ActorList>();
    platform::Ref<ListActorCVK> _actorCVK;
};

}  // namespace varnel
