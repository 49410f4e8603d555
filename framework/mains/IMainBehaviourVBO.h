#pragma once

#include "framework/fields/GenericSingularVBO.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/keys/MainKeys.h"
#include "platform/core/InterfaceRef.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Presets the variable of one main.
class IMainBehaviourVBO final
    : public platform::Cloneable<
          IMainBehaviourVBO, GenericSingularVBO<IMainBehaviourCVK, platform::InterfaceRef<IMainBehaviour>>> {
};

}  // namespace varnel
