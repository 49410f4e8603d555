#pragma once

#include <string>

#include "framework/events/EventSignalContainer.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Ref.h"
#include "platform/graph/BBParameter.h"
#include "platform/graph/GraphTasks.h"

namespace varnel {

// Raises a plain event asset and succeeds in the same call.
class RaiseEventSignalAction : public platform::ActionTask {
  public:
    std::string Name() const override;

    platform::BBParameter<platform::Ref<EventSignalContainer>> _eventSignal;

  protected:
    // Through a parameter holding no asset the action fails and the flow stops.
    void OnExecute() override;
};

// True from the first raise of a plain event asset after the condition was enabled, until it is
// enabled again; a raise before the enable is not seen.
class EventSignalCondition : public platform::ConditionTask, public platform::LifetimeToken {
  public:
    std::string Name() const override;
    void OnComplete() { _completed = true; }

    platform::BBParameter<platform::Ref<EventSignalContainer>> _eventSignal;

  protected:
    // Without an asset nothing is subscribed and the condition stays false.
    void OnEnable() override;
    // Leaves the asset it subscribed to, whatever the parameter holds now.
    void OnDisable() override;
    bool OnCheck() override { return _completed; }

  private:
    bool _completed = false;
    platform::Ref<EventSignalContainer> _subscribed;
};

}  // namespace varnel
