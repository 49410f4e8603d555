#include "framework/mains/MainGroups.h"

#include <algorithm>

#include "framework/mains/Actor.h"
#include "platform/core/Log.h"

namespace varnel {

const std::vector<IActor*>& ActorGroup::Actors() {
    EnsureInitialized();
    return _actors;
}

void ActorGroup::EnsureInitialized() {
    if (_isInitialized) return;
    _isInitialized = true;
    for (const platform::Ref<Actor>& initial : _actorList) {
        Actor* actor = initial.Get();
        if (!actor || _actorSet.contains(actor)) continue;
        Track(*actor);
        _actorSet.insert(actor);
        _actors.push_back(actor);
    }
}

void ActorGroup::AddActor(IActor& actor) {
    EnsureInitialized();
    if (_actorSet.contains(&actor)) {
        platform::Log::Error("Actor already exists!");
        return;
    }
    _actorSet.insert(&actor);
    _actors.push_back(&actor);
    onActorAdded.Raise(actor);
    onActorCountChanged.Raise();
    Track(actor);
}

void ActorGroup::RemoveActor(IActor& actor) {
    EnsureInitialized();
    if (!_actorSet.contains(&actor)) {
        platform::Log::Error("Actor doesn't exists!");
        return;
    }
    _actorSet.erase(&actor);
    _actors.erase(std::find(_actors.begin(), _actors.end(), &actor));
    onActorRemoved.Raise(actor);
    onActorCountChanged.Raise();
    Untrack(actor);
}

void ActorGroup::OnDestroy() {
    for (IActor* actor : _actors) Untrack(*actor);
    platform::Behaviour::OnDestroy();
}

void ActorGroup::Track(IActor& actor) {
    if (auto* component = dynamic_cast<Actor*>(&actor))
        component->onActorDestroyed.Add<&ActorGroup::OnActorDestroyed>(*this);
}

void ActorGroup::Untrack(IActor& actor) {
    if (auto* component = dynamic_cast<Actor*>(&actor))
        component->onActorDestroyed.Remove<&ActorGroup::OnActorDestroyed>(*this);
}

void ActorGroup::OnActorDestroyed(IActor& actor) { RemoveActor(actor); }

}  // namespace varnel
