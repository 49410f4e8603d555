#include "framework/mains/MainGroups.h"

#include <algorithm>

#include "framework/mains/Actor.h"
#include "platform/core/Log.h"

namespace varnel {

int ActorGroup::Count() {
    Prune();
    return static_cast<int>(_members.size());
}

const std::vector<IActor*>& ActorGroup::Actors() {
    EnsureInitialized();
    Prune();
    _actorsView.clear();
    for (const platform::InterfaceRef<IActor>& member : _members) _actorsView.push_back(member.Get());
    return _actorsView;
}

void ActorGroup::EnsureInitialized() {
    if (_isInitialized) return;
    _isInitialized = true;
    for (const platform::Ref<Actor>& initial : _actorList) {
        Actor* actor = initial.Get();
        if (!actor || _memberIds.contains(platform::InterfaceRef<IActor>(actor).Identity())) continue;
        Track(*actor);
        Insert(*actor);
    }
}

void ActorGroup::Insert(IActor& actor) {
    platform::InterfaceRef<IActor> member(&actor);
    _memberIds.insert(member.Identity());
    _members.push_back(member);
}

void ActorGroup::Prune() {
    std::erase_if(_members, [this](const platform::InterfaceRef<IActor>& member) {
        if (member) return false;
        _memberIds.erase(member.Identity());
        return true;
    });
}

void ActorGroup::AddActor(IActor& actor) {
    EnsureInitialized();
    Prune();
    if (_memberIds.contains(platform::InterfaceRef<IActor>(&actor).Identity())) {
        platform::Log::Error("Actor already exists!");
        return;
    }
    Insert(actor);
    onActorAdded.Raise(actor);
    onActorCountChanged.Raise();
    Track(actor);
}

void ActorGroup::RemoveActor(IActor& actor) {
    EnsureInitialized();
    const void* id = platform::InterfaceRef<IActor>(&actor).Identity();
    if (!_memberIds.contains(id)) {
        platform::Log::Error("Actor doesn't exists!");
        return;
    }
    _memberIds.erase(id);
    std::erase_if(_members,
                  [id](const platform::InterfaceRef<IActor>& member) { return member.Identity() == id; });
    onActorRemoved.Raise(actor);
    onActorCountChanged.Raise();
    Untrack(actor);
}

void ActorGroup::OnDestroy() {
    for (const platform::InterfaceRef<IActor>& member : _members)
        if (IActor* actor = member.Get()) Untrack(*actor);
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
