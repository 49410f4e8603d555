#pragma once

#include "platform/objects/Behaviour.h"

namespace varnel {

class IMainBehaviour;

// A component that installs something into a main.
class ComponentInstaller : public platform::Behaviour {
  public:
    virtual void Install(IMainBehaviour& main) = 0;
};

}  // namespace varnel
