#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/foundation/engine/IReferencePointer.h"
#include "framework/foundation/engine/VPointerUtil.h"
#include "framework/mains/IActor.h"
#include "framework/mains/actors/Actor.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/objects/Cloneable.h"

namespace varnel {

// Lets an object (a collider, a visual) name the actor it belongs to.
class ActorPointer : public platform::Cloneable<ActorPointer>, public IReferencePointer<IActor> {
  public:
    struct PointerDataSafe {
        platform::Ref<varnel::Actor> Actor;
    };

    IActor* Actor() const { return _safeData.Actor.Get(); }
    IActor* Pointed() override { return Actor(); }
    // Follows OwnerActor while it gives another actor; an actor that owns itself ends the walk.
    IActor* GetFinal() override {
        IActor* current = Actor();
        if (!current) return nullptr;
        std::vector<IActor*> visited{current};
        for (IActor* owner = current->OwnerActor(); owner && owner != current;
             owner = current->OwnerActor()) {
            if (std::find(visited.begin(), visited.end(), owner) != visited.end()) {
                // Owners that come back round are a configuration error, not an endless walk.
                auto* object = dynamic_cast<const platform::Object*>(owner);
                platform::Log::Error(
                    std::string(VPointerUtil::kPointerLoopError) + (object ? object->Name() : "?"), object);
                return nullptr;
            }
            visited.push_back(owner);
            current = owner;
        }
        return current;
    }

    // Authored.
    PointerDataSafe _safeData;
};

}  // namespace varnel
