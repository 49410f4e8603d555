#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/mains/IMainBehaviour.h"
#include "game/scripted/ViewCone.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Transform.h"

namespace qv {

struct FieldOfViewAuthored {
    // Tags a target collider may carry.
    std::vector<std::string> _allowedColliderTags{"Player"};
};

// The scripted enemy's view cone: keeps the targets its rays reach (and their mains) with enter and
// exit events, a target counting once per pass however many rays reach it.
class FieldOfView final : public platform::Cloneable<FieldOfView, ViewCone>, public FieldOfViewAuthored {
  public:
    using TargetEvent = platform::Event<platform::Transform*>;

    FieldOfView() = default;
    FieldOfView(const FieldOfView& o) : Cloneable(o), FieldOfViewAuthored(o) {}

    void Start() override;
    void Update() override;

    // A driver the component does not start; scenes may.
    platform::Routine UpdateCoroutine();

    TargetEvent& onEnter() { return _onEnter; }
    TargetEvent& onExit() { return _onExit; }
    // Instance ids of the mains in view.
    std::unordered_set<int64_t>& VisibleMainSet() { return _visibleMainSet; }

    // In order of first sight.
    std::vector<platform::Ref<platform::Transform>> visibleTargets;
    std::unordered_set<int64_t> visibleTargetSet;
    std::vector<platform::InterfaceRef<varnel::IMainBehaviour>> visibleMains;
    std::vector<platform::Ref<platform::Transform>> detectedThisFrameList;
    std::unordered_set<int64_t> detectedThisFrameSet;

  protected:
    void BeginTargetPass() override;
    void TargetRay(platform::Vector3 origin, platform::Vector3 direction) override;
    void EndTargetPass() override;

  private:
    void HandleRaycastHit(const platform::RaycastHit& hit);

    std::unordered_set<std::string> _allowedColliderTagSet;
    std::unordered_set<int64_t> _visibleMainSet;
    // Beside visibleTargets, so a target destroyed while in view still leaves its set.
    std::vector<int64_t> _visibleTargetIds;
    std::vector<int64_t> _visibleMainIds;
    TargetEvent _onEnter;
    TargetEvent _onExit;
};

}  // namespace qv
