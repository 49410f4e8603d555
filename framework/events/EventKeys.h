#pragma once

#include <memory>

#include "framework/events/ActorEvent.h"
#include "framework/events/PanelSignalContainers.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/KeyValueField.h"
#include "platform/core/Ref.h"

namespace varnel {

// Keys of variables that hold events: an actor event is a plain object shared by its holders, a
// panel event asset is an engine object held through a handle.

class ActorEventCVK : public FieldKey<ActorEventCVK, std::shared_ptr<ActorEvent>> {};
class PanelEventSignalContainerCVK
    : public FieldKey<PanelEventSignalContainerCVK, platform::Ref<PanelEventSignalContainer>> {};

}  // namespace varnel
