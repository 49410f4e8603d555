#include "framework/mains/MainGroups.h"

#include <algorithm>

#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPoolMembership.h"
#include "framework/mains/Actor.h"
#include "framework/states/IInitializedSubState.h"
#include "framework/states/MonoStateComponent.h"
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
        if (!actor || HasMember(platform::InterfaceRef<IActor>(actor).Identity())) continue;
        Track(*actor);
        Insert(*actor);
    }
}

void ActorGroup::Insert(IActor& actor) {
    platform::InterfaceRef<IActor> member(&actor);
    _memberIds.insert(std::lower_bound(_memberIds.begin(), _memberIds.end(), member.Identity()),
                      member.Identity());
    _members.push_back(member);
}

bool ActorGroup::HasMember(const void* id) const {
    return std::binary_search(_memberIds.begin(), _memberIds.end(), id);
}

void ActorGroup::EraseMember(const void* id) {
    auto found = std::lower_bound(_memberIds.begin(), _memberIds.end(), id);
    if (found != _memberIds.end() && *found == id) _memberIds.erase(found);
}

void ActorGroup::Prune() {
    std::erase_if(_members, [this](const platform::InterfaceRef<IActor>& member) {
        if (member) return false;
        EraseMember(member.Identity());
        return true;
    });
}

void ActorGroup::AddActor(IActor& actor) {
    EnsureInitialized();
    Prune();
    if (HasMember(platform::InterfaceRef<IActor>(&actor).Identity())) {
        platform::Log::Error("Actor already exists!");
        return;
    }
    Insert(actor);
    onActorAdded.Raise(actor);
    onActorCountChanged.Raise();
    WatchPoolReturn(actor, true);
    Track(actor);
}

void ActorGroup::RemoveActor(IActor& actor) {
    EnsureInitialized();
    const void* id = platform::InterfaceRef<IActor>(&actor).Identity();
    if (!HasMember(id)) {
        platform::Log::Error("Actor doesn't exists!");
        return;
    }
    EraseMember(id);
    std::erase_if(_members,
                  [id](const platform::InterfaceRef<IActor>& member) { return member.Identity() == id; });
    onActorRemoved.Raise(actor);
    onActorCountChanged.Raise();
    WatchPoolReturn(actor, false);
    Untrack(actor);
}

bool ActorGroup::ContainsActor(IActor& actor) {
    EnsureInitialized();
    Prune();
    return HasMember(platform::InterfaceRef<IActor>(&actor).Identity());
}

void ActorGroup::InitializeActors() {
    for (IActor* actor : Actors()) actor->InitializeIfNot();
}

void ActorGroup::StopActors() {
    for (IActor* actor : Actors())
        if (auto* main = dynamic_cast<MainBehaviour*>(actor)) main->StopIfNot();
}

void ActorGroup::BeginActors() {
    const std::vector<IActor*> members = Actors();
    if (MonoStateComponent* operation = _beginOperation.Get()) {
        auto* needsPool = dynamic_cast<IInitializedSubState*>(operation);
        if (needsPool && !needsPool->IsInitialized()) {
            _soPool.GetGlobal(this);
            needsPool->Initialize(_soPool.Value().Get());
        }
        for (IActor* actor : members) operation->CheckoutInstant(actor);
    }
    for (IActor* actor : members)
        if (auto* main = dynamic_cast<MainBehaviour*>(actor)) main->BeginIfNot();
}

void ActorGroup::WatchPoolReturn(IActor& actor, bool watch) {
    if (!_returnToPoolMeansRemoval) return;
    auto* component = dynamic_cast<Actor*>(&actor);
    GOPoolMember* member = component ? component->PoolMember() : nullptr;
    if (!member) return;
    auto handler = SceneObjectDelegate::Bind<&ActorGroup::OnMemberReturned>(*this);
    if (watch) {
        member->PoolMembership().AddOnReturnPool(handler);
    } else {
        member->PoolMembership().RemoveOnReturnPool(handler);
    }
}

void ActorGroup::OnMemberReturned(platform::SceneObject* object) {
    IActor* actor = object ? object->GetComponent<IActor>() : nullptr;
    if (actor) RemoveActor(*actor);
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
