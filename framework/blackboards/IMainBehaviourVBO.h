#pragma once

#include "framework/blackboards/GenericSingularVBO.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/variables/EntityKeys.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/InterfaceRef.h"

namespace varnel {

// Presets the variable of one main.
class IMainBehaviourVBO final
    : public platform::Cloneable<
          IMainBehaviourVBO, GenericSingularVBO<IMainBehaviourCVK, platform::InterfaceRef<IMainBehaviour>>> {
};

}  // namespace varnel
