#pragma once

#include "framework/mains/BehaviourSet.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/objects/Objects.h"

namespace varnel::PhaseRegistration {

// The process-wide set of one kind of phase behaviour: it exists before any controller and
// outlives scenes.
template <class TBehaviour>
BehaviourSet<TBehaviour>& Set() {
    static BehaviourSet<TBehaviour> set;
    static platform::StaticReset::Registration reset([] { set = {}; });
    return set;
}

// Adds the behaviour and answers the controller that should replay the reached phases to it.
// None when it was registered already, when no controller is in the loaded scenes (logged; the
// behaviour stays and hears a controller created later), or when this registration initialised
// the controller, whose own catch-up has just reached every registered behaviour.
template <class TController, class TBehaviour>
TController* AddAndFindController(TBehaviour& behaviour, const char* noControllerError) {
    if (!Set<TBehaviour>().Add(&behaviour)) return nullptr;
    if (TController* controller = TController::Instance()) return controller;
    if (auto* found = platform::FindObjectOfType<TController>()) found->Initialize();
    if (!TController::Instance()) platform::Log::Error(noControllerError);
    return nullptr;
}

}  // namespace varnel::PhaseRegistration
