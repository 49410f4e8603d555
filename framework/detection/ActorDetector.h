#pragma once

#include <unordered_map>
#include <vector>

#include "framework/detection/ActorEnterExitEvaluator.h"
#include "framework/detection/contacts/TriggerDetectorList.h"
#include "framework/mains/IActor.h"
#include "framework/mains/actors/Actor.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

struct ActorDetectorAuthored {
    // The actor whose blackboard the filters are prepared with.
    platform::Ref<Actor> _actor;
    platform::Ref<TriggerDetectorList> _triggerDetector;
    // All must accept.
    std::vector<platform::Ref<ActorEnterExitEvaluator>> _filters;
};

// Turns the objects entering and leaving a trigger detector list into actors entering and leaving,
// through its filters, while it is enabled.
class ActorDetector : public platform::Cloneable<ActorDetector>, public ActorDetectorAuthored {
  public:
    using ActorEvent = platform::Event<IActor&>;
    // Each detected actor and the owning object it was detected through.
    using ActorMap = std::unordered_map<platform::InterfaceRef<IActor>, platform::Ref<platform::SceneObject>>;

    ActorDetector() = default;
    ActorDetector(const ActorDetector& o) : Cloneable(o), ActorDetectorAuthored(o) {}

    const ActorMap& DetectedActors() const { return _detectedActors; }
    ActorEvent& onActorEnter() { return _onActorEnter; }
    ActorEvent& onActorExit() { return _onActorExit; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnUniqueEnter(platform::SceneObject& object);
    void OnUniqueExit(platform::SceneObject& object);
    void OnStop() { _detectedActors.clear(); }
    bool Evaluate(IActor& actor, platform::SceneObject& object, bool enter) const;

    ActorMap _detectedActors;
    ActorEvent _onActorEnter;
    ActorEvent _onActorExit;
};

}  // namespace varnel
