/*
 * Declares one key class per kind of entity-model value, so that each kind has a type of its own,
 * then marks the value types as compiled elsewhere. The classes are empty and take all they do
 * from their base. A value type therefore appears in three places that have to agree: its key
 * class, the list at the end, and the matching list in MainKeys.cpp.
 */
#pragma once

#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/MainGroups.h"
#include "framework/mains/actors/Actor.h"
#include "framework/mains/input/MobileJoystick.h"
#include "framework/mains/input/TouchInputs.h"
#include "framework/mains/keys/ActionInvokers.h"
#include "framework/variables/CustomVariableKey.h"
#include "framework/variables/KeyValueField.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Ref.h"

namespace varnel {

// Keys of the entity model's values: mains, actors, groups and inputs. Engine objects are held
// through handles, interfaces through interface handles.

class ActorCVK : public FieldKey<ActorCVK, platform::Ref<Actor>> {};
// Derives from CustomVariableKey directly, as the main behaviour group and action key listener
// keys do; the other seven go through FieldKey.
class IMainBehaviourCVK : public CustomVariableKey<platform::InterfaceRef<IMainBehaviour>> {};
// FieldKey takes the key class itself as its first argument, so a copied line needs the new name
// in both places.
class MainBehaviourCVK : public FieldKey<MainBehaviourCVK, platform::Ref<MainBehaviour>> {};
class ActorGroupCVK : public FieldKey<ActorGroupCVK, platform::Ref<ActorGroup>> {};
class MainBehaviourGroupCVK : public CustomVariableKey<platform::Ref<MainBehaviourGroup>> {};
class GameObjectGroupCVK : public FieldKey<GameObjectGroupCVK, platform::Ref<GameObjectGroup>> {};
class AnimatorMotionCVK : public FieldKey<AnimatorMotionCVK, platform::Ref<AnimatorMotion>> {};
class MobileJoystickCVK : public FieldKey<MobileJoystickCVK, platform::Ref<MobileJoystick>> {};
class SwipeInputCVK : public FieldKey<SwipeInputCVK, platform::Ref<SwipeInput>> {};
class ActionKeyListenerCVK : public CustomVariableKey<platform::Ref<ActionKeyListener>> {};

// The key and variable classes of these value types are compiled once, in MainKeys.cpp.
VARNEL_KEY_COMPILED_APART(platform::Ref<Actor>);
// The type must be spelled with the same handle as in its key class, here InterfaceRef and not
// Ref.
VARNEL_KEY_COMPILED_APART(platform::InterfaceRef<IMainBehaviour>);
VARNEL_KEY_COMPILED_APART(platform::Ref<MainBehaviour>);
VARNEL_KEY_COMPILED_APART(platform::Ref<ActorGroup>);
VARNEL_KEY_COMPILED_APART(platform::Ref<MainBehaviourGroup>);
VARNEL_KEY_COMPILED_APART(platform::Ref<GameObjectGroup>);
VARNEL_KEY_COMPILED_APART(platform::Ref<AnimatorMotion>);
VARNEL_KEY_COMPILED_APART(platform::Ref<MobileJoystick>);
VARNEL_KEY_COMPILED_APART(platform::Ref<SwipeInput>);
VARNEL_KEY_COMPILED_APART(platform::Ref<ActionKeyListener>);

}  // namespace varnel
