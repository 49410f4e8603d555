#pragma once

#include "framework/mains/IMainBehaviour.h"
#include "framework/states/PositionalEffectData.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {

// The argument records of the typed events that are neither panel nor ad events. Copied into
// every callback; the mains and objects they name are shared.

struct ExplosionArgs {
    platform::Vector3 Origin;
    float Magnitude = 0.0f;
};

struct ForceEventArgs {
    platform::ForceMode ForceMode = platform::ForceMode::Force;
    platform::Vector3 ForceVector;
    platform::Vector3 ForcePosition;
    // A vector, not a float.
    platform::Vector3 Radius;
    float CustomDisableGroundingDuration = 0.0f;
};

struct GameObjectToGameObjectInteractionArgs {
    platform::Ref<platform::SceneObject> Source;
    platform::Ref<platform::SceneObject> Target;
};

struct MainToGameObjectInteractionArgs {
    platform::InterfaceRef<IMainBehaviour> Source;
    platform::InterfaceRef<IMainBehaviour> Applier;
    platform::Ref<platform::SceneObject> Target;
    varnel::PositionalEffectData PositionalEffectData;
};

// The applier comes first here.
struct MainToMainInteractionArgs {
    platform::InterfaceRef<IMainBehaviour> Applier;
    platform::InterfaceRef<IMainBehaviour> Source;
    platform::InterfaceRef<IMainBehaviour> Target;
    varnel::PositionalEffectData PositionalEffectData;
};

}  // namespace varnel
