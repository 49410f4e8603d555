#pragma once

#include <memory>

#include "framework/events/ActorEvent.h"
#include "framework/events/PanelSignalContainers.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/KeyValueField.h"
#include "platform/objects/Ref.h"

namespace varnel {

// Keys of variables that hold events: an actor event is a plain object shared by its holders, a
// panel event asset is an engine object held through a handle.

class ActorEventCVK : public CustomVariableKey<std::shared_ptr<ActorEvent>> {
  public:
    using Field = KeyValueField<ActorEventCVK, std::shared_ptr<ActorEvent>>;
};

class PanelEventSignalContainerCVK : public CustomVariableKey<platform::Ref<PanelEventSignalContainer>> {
  public:
    using Field = KeyValueField<PanelEventSignalContainerCVK, platform::Ref<PanelEventSignalContainer>>;
};

}  // namespace varnel
