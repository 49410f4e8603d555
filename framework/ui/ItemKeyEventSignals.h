#pragma once

#include "framework/events/EventSignalContainerOf.h"
#include "framework/events/EventSignalOf.h"
#include "framework/ui/ItemKeyProvider.h"

namespace varnel {

// An event whose argument names an inventory item (a picked power, a bought card).
class ItemKeyEventSignal : public EventSignalOf<ItemKeyProvider*> {};
class ItemKeyEventSignalContainer : public EventSignalContainerOf<ItemKeyProvider*, ItemKeyEventSignal> {};

}  // namespace varnel
