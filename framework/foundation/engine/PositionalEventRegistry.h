#pragma once

#include <string>

#include "framework/mains/IMainBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/physics/Collider.h"

namespace varnel {

// Where and from which direction an effect hit an entity.
struct PositionalEventArgs {
    platform::InterfaceRef<IMainBehaviour> Source;
    platform::InterfaceRef<IMainBehaviour> EventSender;
    platform::InterfaceRef<IMainBehaviour> Target;
    platform::Ref<platform::Collider> Collider;
    platform::Vector3 Point;
    platform::Vector3 Direction;
};

// What an author sets on a registry: the main it belongs to. A copy carries it and no published hits.
struct PositionalEventRegistryAuthored {
    platform::InterfaceRef<IMainBehaviour> _ownerMain;
};

// The component through which effects that hit an entity publish the hit position under the tag of
// the change they made, so that listeners (stagger states) can match the position to the change.
class PositionalEventRegistry final : public platform::Cloneable<PositionalEventRegistry>,
                                      private PositionalEventRegistryAuthored {
  public:
    using RegisterEvent =
        platform::Event<PositionalEventRegistry&, const std::string&, const PositionalEventArgs&>;

    PositionalEventRegistry() = default;
    PositionalEventRegistry(const PositionalEventRegistry& other)
        : Cloneable(other), PositionalEventRegistryAuthored(other) {}

    RegisterEvent& onRegisterFloatEvent() { return _onRegisterFloatEvent; }

    IMainBehaviour* OwnerMain() const { return _ownerMain.Get(); }
    void SetOwnerMain(IMainBehaviour* main) { _ownerMain = main; }

    // Keeps the arguments under the tag (replacing earlier ones), then tells the listeners.
    void NotifyPositionalEvent(const std::string& tag, const PositionalEventArgs& arguments);
    // The arguments last published under the tag, if any.
    const PositionalEventArgs* Find(const std::string& tag) const { return _attackEvents.Find(tag); }

    // A copied registry belongs to the copy of its main when the main was copied with it.
    void RemapRefs(const platform::RefMap& map) override;

  private:
    RegisterEvent _onRegisterFloatEvent;
    platform::OrderedMap<std::string, PositionalEventArgs> _attackEvents;
};

}  // namespace varnel
