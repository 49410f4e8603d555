/*
 * Ties each argument type to a signal class, which holds the callbacks and raises them, and to an
 * asset class built on the same argument and signal. A typed registration on LocalEventKeeper
 * checks that pairing at compile time, so a pair's argument and signal must change together.
 */
#pragma once

#include <string>

#include "framework/events/AdSignalArgs.h"
#include "framework/events/EventSignalContainerOf.h"
#include "framework/events/EventSignalOf.h"
#include "framework/events/InteractionArgs.h"

namespace platform {
class SceneObject;
}

namespace varnel {

// Declarations are enough here, since the signals below carry these types only as pointers.
class Actor;
class IMainBehaviour;

// The named typed event kinds besides the panel ones: each fixes its argument type and adds
// nothing. Both ad event assets carry AdEventArgs over the one ad event signal.

class ActorEventSignal : public EventSignalOf<Actor*> {};
class ActorEventSignalContainer : public EventSignalContainerOf<Actor*, ActorEventSignal> {};

class AdEventSignal : public EventSignalOf<AdEventArgs> {};
class AdEventSignalContainer : public EventSignalContainerOf<AdEventArgs, AdEventSignal> {};
// A separate type from AdEventSignalContainer despite the identical base, so LocalEventKeeper's
// typed calls keep the two in different tables.
class AdCommandSignalContainer : public EventSignalContainerOf<AdEventArgs, AdEventSignal> {};

class AdRequestSignal : public EventSignalOf<AdRequestArgs> {};
class AdRequestSignalContainer : public EventSignalContainerOf<AdRequestArgs, AdRequestSignal> {};

class ExplosionEventSignal : public EventSignalOf<ExplosionArgs> {};
class ExplosionEventSignalContainer : public EventSignalContainerOf<ExplosionArgs, ExplosionEventSignal> {};

class ForceEventSignal : public EventSignalOf<ForceEventArgs> {};
class ForceEventSignalContainer : public EventSignalContainerOf<ForceEventArgs, ForceEventSignal> {};

// Callbacks get a copy of the pointer, not of the object, and the signal does not keep the object
// alive.
class GameObjectEventSignal : public EventSignalOf<platform::SceneObject*> {};
class GameObjectEventSignalContainer
    : public EventSignalContainerOf<platform::SceneObject*, GameObjectEventSignal> {};

class GameObjectToGameObjectInteractionEventSignal
    : public EventSignalOf<GameObjectToGameObjectInteractionArgs> {};
class GameObjectToGameObjectEventSignalContainer
    : public EventSignalContainerOf<GameObjectToGameObjectInteractionArgs,
                                    GameObjectToGameObjectInteractionEventSignal> {};

// Carries a bare pointer, unlike the interaction records below, which hold their mains in
// InterfaceRef.
class MBEventSignal : public EventSignalOf<IMainBehaviour*> {};
class MBEventSignalContainer : public EventSignalContainerOf<IMainBehaviour*, MBEventSignal> {};

class MainToGameObjectInteractionEventSignal : public EventSignalOf<MainToGameObjectInteractionArgs> {};
class MainToGameObjectInteractionEventSignalContainer
    : public EventSignalContainerOf<MainToGameObjectInteractionArgs, MainToGameObjectInteractionEventSignal> {
};

// Source and Applier share one type, so a positional initializer in the order of
// MainToGameObjectInteractionArgs compiles but swaps them.
class MainToMainInteractionEventSignal : public EventSignalOf<MainToMainInteractionArgs> {};
class MainToMainEventSignalContainer
    : public EventSignalContainerOf<MainToMainInteractionArgs, MainToMainInteractionEventSignal> {};

// The string is the event's argument, not a key as in RegisterString.
class StringEventSignal : public EventSignalOf<std::string> {};
class StringEventSignalContainer : public EventSignalContainerOf<std::string, StringEventSignal> {};

}  // namespace varnel
