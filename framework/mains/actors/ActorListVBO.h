/*
 * Supplies a blackboard variable with a list of actors held by this overrider. ApplyOverrides
 * passes the list in its shared form under the key _actorCVK, and RemapRefs repoints the list's
 * references when a template is copied.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/blackboards/overriders/VariableBlackboardOverrider.h"
#include "framework/blackboards/vbos/SharedListVBO.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/keys/MainListKeys.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Presets a list variable of actors with the overrider's own list.
class ActorListVBO final : public platform::Cloneable<ActorListVBO, VariableBlackboardOverrider> {
  public:
    using ActorList = std::vector<platform::Ref<Actor>>;

    ActorListVBO() = default;

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        detail::ApplySharedList(blackboard, _actorCVK, _list.Shared());
    }
    void RemapRefs(const platform::RefMap& map) override {
        VariableBlackboardOverrider::RemapRefs(map);
        // Without this step a copy's list would go on naming the template's actors.
        _list.RemapRefs(map);
    }

    // Authored.
    detail::OwnedList<Actor> _list;
    platform::Ref<ListActorCVK> _actorCVK;
};

}  // namespace varnel
