#pragma once

#include "framework/events/RodiEventKey.h"
#include "framework/mains/keys/ResourceKeyPath.h"
#include "framework/variables/UIPanelKey.h"

namespace varnel {

// The keyed-event keys under the folders that "PathLists/EventKeyPaths" lists.
class EventKeyPath : public ResourceKeyPath<EventKeyPath, RodiEventKey> {
  public:
    static constexpr const char* kPathListResource = StringListConfig::kEventKeyPaths;
};

}  // namespace varnel
