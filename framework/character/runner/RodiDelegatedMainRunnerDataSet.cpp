/*
 * Runs child mains on behalf of one user main: a start request is validated, turned into an
 * instance, linked to the user, begun and then entered in a list and a dictionary. The child's own
 * finished and cancelled events lead back through End, which undoes the links and both entries
 * before listeners are told. A cancel of a live child therefore just asks it to end, and the
 * bookkeeping follows from its event. Listener code runs in the middle of a start, so a chain of
 * starts under way stands in for the entries until the child is listed.
 */
#include "framework/character/runner/RodiDelegatedMainRunnerDataSet.h"

#include <utility>

#include "framework/foundation/engine/KGameObjectExtension.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/IGameObjectPoolKeeper.h"
#include "framework/mains/MainBehaviour.h"
#include "framework/mains/datasets/KespRelationDataSet.h"
#include "platform/core/Errors.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/InterfaceRef.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/objects/Transform.h"

namespace varnel {

namespace {
// Log text for a child that may be gone: a null main, or one without a scene object, gives "None".
std::string NameOf(IMainBehaviour* main) {
    platform::SceneObject* object = main ? main->GetSceneObject() : nullptr;
    return object ? object->Name() : std::string("None");
}
}  // namespace

std::string PoolIdentifierOf(const platform::SceneObject* object) {
    if (!object) return {};
    auto* member = const_cast<platform::SceneObject*>(object)->GetComponent<IGameObjectPoolMember>();
    return member ? member->PrefabID() : std::string();
}

std::string RodiDelegatedMainRunnerDataSet::Type() const {
    GenericKey* key = _typeKey.Key();
    return key ? key->ID() : std::string("Default");
}

void RodiDelegatedMainRunnerDataSet::OnInitializeData(IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    if (!main) return;
    // OnRemoveData builds the same action from the same method and object to take it off again, so
    // a registration added here needs its counterpart there, or a request could still call a
    // removed runner.
    _requestStartMain.Register(
        main,
        decltype(_requestStartMain)::Action::Bind<&RodiDelegatedMainRunnerDataSet::OnRequestStart>(*this));
    _requestCancelMain.Register(
        main,
        decltype(_requestCancelMain)::Action::Bind<&RodiDelegatedMainRunnerDataSet::OnRequestCancel>(*this));
    // Looks both collections up on the same main. Later code still tests them for null before
    // using them.
    _runningDictionary.GetDataSet(*main);
    _runningList.GetDataSet(*main);
}

void RodiDelegatedMainRunnerDataSet::OnRemoveData(IMainBehaviour* main) {
    MBDataSet::OnRemoveData(main);
    if (!main) return;
    _requestStartMain.Unregister(
        main,
        decltype(_requestStartMain)::Action::Bind<&RodiDelegatedMainRunnerDataSet::OnRequestStart>(*this));
    _requestCancelMain.Unregister(
        main,
        decltype(_requestCancelMain)::Action::Bind<&RodiDelegatedMainRunnerDataSet::OnRequestCancel>(*this));
}

bool RodiDelegatedMainRunnerDataSet::RequestStartMain(DMRRequestStartSendArgs args) {
    IMainBehaviour* user = Main();
    if (!user) return false;
    // Refused with a plain message, not an error, since such a request is expected while children
    // are being stopped. The test comes before the duplicate check, so a held start of a running
    // ID logs no error either.
    if (_startHolds > 0) {
        platform::Log::Message("DMR: main " + args.MainID + " is not started while every child is stopped");
        return false;
    }
    // A listener may destroy the user, and this runner with it, or the child: the scope keeps them
    // until the start is done, and a start whose user or child is gone goes no further.
    platform::detail::EngineScope scope;
    // Reads false once the user is destroyed, while the raw pointer stays non-null.
    const platform::InterfaceRef<IMainBehaviour> userAlive(user);
    RodiRunningMainDictionaryDataSet* dictionary = RunningDictionary();
    // The dictionary holds one child per main ID: a second start would lose the running one.
    if ((dictionary && dictionary->ContainsKey(args.MainID)) || FindStarting(args.MainID)) {
        platform::Log::Error("DMR: main " + args.MainID + " is already running; start refused");
        return false;
    }
    // Joins the runner's chain here and leaves it on any way out, a throw included. It keeps a
    // reference to args.MainID, so args must outlive it. Being declared after the scope, it is
    // destroyed before it, while the runner it points to can still be touched.
    Starting starting(*this, args.MainID);
    // The cell is a member that successive starts share, so it is set to true first. The start
    // goes on only if it still reads true after the validators.
    _newAbilityStartDelegateObj.DelegateObject = true;
    _onValidateMainStart(Type(), args.MainID, args.Prefab.Get(), _newAbilityStartDelegateObj);
    if (!_newAbilityStartDelegateObj.DelegateObject || !userAlive) return false;

    // Read again after the validators, so a template destroyed by one of them counts as missing.
    platform::SceneObject* object = args.Prefab.Get();
    if (!object) throw platform::NullReferenceError("DMR: no template to run for " + args.MainID);
    // A prefab is exchanged for an instance from the user's pool; an object already in the scene
    // is run itself. A missing pool throws, but a pool that hands out nothing just ends the start
    // with false.
    if (KGameObjectExtension::IsPrefab(*object)) {
        IGameObjectPoolKeeper* keeper = user->GOPool();
        if (!keeper) throw platform::NullReferenceError("DMR: no scene-object pool to run " + object->Name());
        object = keeper->Retrieve(object);
        if (!object) return false;
    }
    auto* child = object->GetComponent<MainBehaviour>();
    if (!child) throw platform::NullReferenceError("DMR: " + object->Name() + " carries no main");
    // Handed over before the child is initialized, and only when the user is a MainBehaviour;
    // otherwise the child keeps its own setting.
    if (auto* owner = platform::InterfaceCast<MainBehaviour>(user))
        child->SetConfiguredUpdateHandler(owner->ConfiguredUpdateHandler());
    child->InitializeIfNot();

    // From here End can match the child to this start and mark it ended.
    starting.Child = child;
    const platform::Ref<MainBehaviour> childAlive(child);
    const auto alive = [&] { return userAlive && childAlive; };
    const DMREventArgs event{args.RequestID, Type(), args.MainID, child};
    // Raised before any link is made: listeners see an unrelated child, and leaving right after
    // has no link to undo.
    _onStartMainConfirmed(event);
    if (!alive()) return false;
    // These keys go into the child's relations with the user as the relative; the next loop does
    // the reverse. Keys that read as null are skipped.
    for (const platform::Ref<RelationKey>& key : args.UsedToUserRelations)
        if (const RelationKey* live = key.Get())
            child->GetDataSet<KespRelationDataSet>().TryAddRelation(*live, *user);
    for (const platform::Ref<RelationKey>& key : args.UserToUsedRelations)
        if (const RelationKey* live = key.Get())
            user->GetDataSet<KespRelationDataSet>().TryAddRelation(*live, *child);
    // The relations exist by now and the child has not begun, so listeners can still fill in its
    // data.
    _onDelegatePrepareInstanceDataBeforeStart(event);
    if (!alive()) {
        // Undoes the links made to the child.
        if (userAlive) Release(child);
        return false;
    }

    auto& used = child->GetDataSet<KespMainUsedMainDataSet>();
    used.SetUser(user);
    // Subscribed before the child begins, so that one ending inside its own begin is heard and
    // released.
    used.onMainFinished().Add<&RodiDelegatedMainRunnerDataSet::OnChildFinished>(*this);
    used.onMainCancelled().Add<&RodiDelegatedMainRunnerDataSet::OnChildCancelled>(*this);
    if (platform::Transform* parent = user->GetTransform()) {
        platform::Transform& placed = child->GetSceneObject()->GetTransform();
        placed.SetParent(parent, true);
        // Zeroed after the parenting, so the values are relative to the user: the child ends up at
        // the user's position and rotation.
        placed.SetLocalEulerAngles({0, 0, 0});
        placed.SetLocalPosition({0, 0, 0});
    }
    child->BeginIfNot();
    // Nothing below needs the chain: from here requests find the child in the dictionary. The
    // object still holds what was asked of it meanwhile.
    starting.Unlink();
    // A child that ended during its own begin has been released already.
    if (starting.Ended) return true;
    if (RodiRunningMainListDataSet* list = RunningList()) list->Add(RunningMainRef(child));
    if (dictionary) dictionary->Set(args.MainID, RunningMainRef(child));
    // Carried out after both entries are made, so the cancelled event finds them to remove. The
    // start still returns true, because the child did begin.
    if (starting.CancelAsked && childAlive) used.ForceCancelMain(starting.CancelRequestID);
    return true;
}

RodiDelegatedMainRunnerDataSet::Starting* RodiDelegatedMainRunnerDataSet::FindStarting(
    const std::string& mainID) const {
    // Goes from the innermost start outwards: if a listener of Blast's start starts Walk, the
    // chain is Walk, then Blast, and a request for either ID finds its start.
    for (Starting* starting = _starting; starting; starting = starting->Outer())
        if (starting->MainID == mainID) return starting;
    return nullptr;
}

bool RodiDelegatedMainRunnerDataSet::RequestCancelMain(const std::string& requestID,
                                                       const std::string& mainID) {
    RodiRunningMainDictionaryDataSet* dictionary = RunningDictionary();
    RunningMainRef* entry = dictionary ? dictionary->TryGet(mainID) : nullptr;
    if (!entry) {
        // A child still starting is cancelled once it is listed, the last cancel asked standing.
        Starting* starting = FindStarting(mainID);
        if (!starting) return false;
        starting->CancelAsked = true;
        starting->CancelRequestID = requestID;
        return true;
    }
    IMainBehaviour* child = entry->Get();
    // The child was destroyed without ending, so no event of its own will clear the entry; it is
    // cleared here instead.
    if (!child) {
        ReleaseUnended(*entry, requestID);
        return true;
    }
    // The collections are not touched here: the child's cancelled event comes back through
    // OnChildCancelled, which releases it.
    child->GetDataSet<KespMainUsedMainDataSet>().ForceCancelMain(requestID);
    return true;
}

void RodiDelegatedMainRunnerDataSet::End(const MainUsedMainEventArgs& args, bool cancelled) {
    IMainBehaviour* child = args.Instance;
    if (!child) return;
    for (Starting* starting = _starting; starting; starting = starting->Outer())
        if (starting->Child == child) starting->Ended = true;
    // Released before listeners are told, so a listener can start a listed child's main ID again
    // at once without being refused as a duplicate.
    Release(child);
    Notify(DMREventArgs{args.EventID, Type(), args.MainID, child}, cancelled);
}

// Also called for a partly linked child, after a start that broke off in its preparation, so a
// link or entry that is not there is passed over. A null child skips the links and takes off one
// dead entry from each collection.
void RodiDelegatedMainRunnerDataSet::Release(IMainBehaviour* child) {
    IMainBehaviour* user = Main();
    if (child) {
        if (auto* relations = child->TryGetDataSet<KespRelationDataSet>(); relations && user)
            relations->TryRemoveRelative(*user);
        if (auto* relations = user ? user->TryGetDataSet<KespRelationDataSet>() : nullptr)
            relations->TryRemoveRelative(*child);
        if (auto* used = child->TryGetDataSet<KespMainUsedMainDataSet>()) {
            // Without this a released child that raises another event would reach End a second
            // time.
            used->onMainFinished().Remove<&RodiDelegatedMainRunnerDataSet::OnChildFinished>(*this);
            used->onMainCancelled().Remove<&RodiDelegatedMainRunnerDataSet::OnChildCancelled>(*this);
        }
    }
    // A destroyed child reads as none: its entries are the ones that read so.
    if (RodiRunningMainListDataSet* list = RunningList()) {
        auto& entries = list->List();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->Get() == child) {
                entries.erase(it);
                break;
            }
        }
    }
    if (RodiRunningMainDictionaryDataSet* dictionary = RunningDictionary()) {
        auto& table = dictionary->Dictionary();
        for (auto& [id, running] : table) {
            if (running.Get() == child) {
                // The key is copied because a reference to it would point into the entry being
                // erased. The loop stops at once, since its position may no longer be valid after
                // the removal.
                const std::string key = id;
                dictionary->Remove(key);
                break;
            }
        }
    }
}

void RodiDelegatedMainRunnerDataSet::Notify(const DMREventArgs& args, bool cancelled) {
    if (cancelled) {
        _onMainCancelled(args);
    } else {
        _onMainFinish(args);
    }
    // Listeners hear the particular outcome first, then the common event, and the keyed event last
    // if a key is authored.
    _onMainCancelledOrFinished(args);
    if (_eventOnCancelOrFinish.HasKey()) _eventOnCancelOrFinish.Raise(Main(), args);
}

void RodiDelegatedMainRunnerDataSet::ReleaseUnended(const RunningMainRef& child,
                                                    const std::string& requestID) {
    // Read once at the start: the reference may point into the very dictionary entry that Release
    // erases.
    IMainBehaviour* live = child.Get();
    platform::Log::Error("DMR: running main " + NameOf(live) + " did not end on its cancel " + requestID +
                         "; released");
    // The ID told to listeners comes from the pool member, and is empty without one.
    auto* member = live ? live->GetComponent<GOPoolMember>() : nullptr;
    const std::string mainID = member ? member->PrefabID() : std::string();
    Release(live);
    // A destroyed child is released without a report, as there is no instance to pass on.
    if (live) Notify(DMREventArgs{requestID, Type(), mainID, live}, true);
}

#ifndef NDEBUG
// The template's name serves as main ID here and in TestCancelPrefab; the two must agree or the
// cancel finds nothing.
bool RodiDelegatedMainRunnerDataSet::TestStartPrefab() {
    platform::SceneObject* prefab = _testPrefab.Get();
    return RequestStartMain(DMRRequestStartSendArgs{"Testing", prefab ? prefab->Name() : std::string(),
                                                    _testPrefab, _testUserToUsedRelations,
                                                    _testUsedToUserRelations});
}

bool RodiDelegatedMainRunnerDataSet::TestCancelPrefab() {
    platform::SceneObject* prefab = _testPrefab.Get();
    return RequestCancelMain("Testing", prefab ? prefab->Name() : std::string());
}
#endif

void CancelRunningMains(RodiRunningMainListDataSet& list, const std::string& requestID) {
    IMainBehaviour* user = list.Main();
    auto* runner = user ? user->TryGetDataSet<RodiDelegatedMainRunnerDataSet>() : nullptr;
    // Nothing joins the list meanwhile, so each pass takes one child off it for good.
    const RodiDelegatedMainRunnerDataSet::StartHold hold(runner);
    while (!list.List().empty()) {
        // A copy, because the cancel normally erases the front entry and a reference would be left
        // dangling.
        const RunningMainRef child = list.List().front();
        if (IMainBehaviour* live = child.Get())
            if (auto* used = live->TryGetDataSet<KespMainUsedMainDataSet>()) used->ForceCancelMain(requestID);
        // A child that ended took itself off through its event. One still here was destroyed or
        // did not end on its cancel, and has to be taken off by force or the loop would not
        // finish.
        if (!list.Contains(child)) continue;
        if (runner) {
            runner->ReleaseUnended(child, requestID);
        } else {
            platform::Log::Error("DMR: running main " + NameOf(child.Get()) + " did not end on its cancel " +
                                 requestID + "; released");
        }
        // Off this list too when it is not the one the runner keeps.
        list.Remove(child);
    }
}

}  // namespace varnel
