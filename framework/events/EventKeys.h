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

// The key and variable classes of these value types are compiled once, in EventKeys.cpp.
VARNEL_KEY_COMPILED_APART(std::shared_ptr<ActorEvent>);
VARNEL_KEY_COMPILED_APART(platform::Ref<PanelEventSignalContainer>);

}  // namespace varnel
