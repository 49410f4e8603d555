#pragma once

#include "framework/events/EventSignalContainer.h"
#include "framework/events/NamedEventSignals.h"
#include "framework/mains/IMainBehaviour.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Transform.h"

namespace platform {
class Component;
}

// What the pooled projectiles and ground objects share: the main a touched collider's object
// carries, the hit record they raise and the turns they make.
namespace qv::projectiles {

// The main on the component's own object (not its parents), or none.
varnel::IMainBehaviour* MainOn(const platform::Component* component);
// Raises {applier, source, target, SourcePoint = at} on the event; none raises nothing.
void RaiseHit(varnel::MainToMainEventSignalContainer* event, varnel::IMainBehaviour* applier,
              varnel::IMainBehaviour* source, varnel::IMainBehaviour* target, platform::Vector3 at);
// Raised only for the player creature or a host it occupies; none raises nothing.
void Feedback(varnel::EventSignalContainer* event, varnel::IMainBehaviour* user);
// Turns the transform to face along the direction; a zero direction leaves it.
void SetForward(platform::Transform& transform, platform::Vector3 forward);
// Turns the transform to face the point; the point itself leaves it.
void LookAt(platform::Transform& transform, platform::Vector3 point);

}  // namespace qv::projectiles
