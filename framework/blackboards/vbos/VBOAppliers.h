#pragma once

#include "framework/blackboards/BaseVariableBlackboard.h"
#include "framework/blackboards/IVariableBlackboard.h"
#include "framework/variables/BlackboardKey.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/core/RefMap.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

// Applies every overrider component of `overriderObject`, in component order, to the blackboard;
// a blackboard that is not a scene blackboard receives nothing. No object applies nothing.
void ApplyOverridersOf(const platform::SceneObject* overriderObject, IVariableBlackboard& blackboard);

// What an author sets on a global applier.
struct GlobalVBOApplierAuthored {
    platform::Ref<BlackboardKey> _blackboardKey;
    platform::Ref<platform::SceneObject> _overriderObject;
};

// Applies the overriders of an object to a registered global blackboard when it starts; the
// blackboard must be registered by then.
class GlobalVBOApplier : public platform::Cloneable<GlobalVBOApplier>, public GlobalVBOApplierAuthored {
  public:
    GlobalVBOApplier() = default;
    GlobalVBOApplier(const GlobalVBOApplier& other) : Cloneable(other), GlobalVBOApplierAuthored(other) {}

    void Start() override;
    void RemapRefs(const platform::RefMap& map) override;
};

// What an author sets on a hierarchy applier.
struct HierarchyVBOApplierAuthored {
    bool _markAsOptional = false;
    bool _firstInParents = false;
    platform::Ref<BaseVariableBlackboard> _varnelBlackboard;
    platform::Ref<platform::SceneObject> _overriderObject;
};

// Applies the overriders of an object, when it wakes, to the authored blackboard or to the nearest
// blackboard on its own object or above.
class HierarchyVBOApplier : public platform::Cloneable<HierarchyVBOApplier>,
                            public HierarchyVBOApplierAuthored {
  public:
    HierarchyVBOApplier() = default;
    HierarchyVBOApplier(const HierarchyVBOApplier& other)
        : Cloneable(other), HierarchyVBOApplierAuthored(other) {}

    IVariableBlackboard* Blackboard() const { return _blackboard.Get(); }

    void Awake() override;
    void RemapRefs(const platform::RefMap& map) override;

  private:
    platform::InterfaceRef<IVariableBlackboard> _blackboard;
};

}  // namespace varnel
