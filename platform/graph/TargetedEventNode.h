#pragma once

#include "platform/core/Ref.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/FlowNode.h"

namespace platform {

// An event node bound to one object, held in its saved `target` parameter; it answers the object
// the parameter holds now.
template <class T>
class TargetedEventNode : public EventNode {
  public:
    // The object the parameter holds now, read through the graph's blackboard; nullptr for none.
    T* Target() const { return target.Value(Blackboard()).Get(); }

    BBParameter<Ref<T>> target;
};

}  // namespace platform
