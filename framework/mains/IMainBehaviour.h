#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/events/LocalEventKeeper.h"
#include "framework/mains/IComponentInterface.h"
#include "framework/mains/ITagContainer.h"
#include "framework/mains/datasets/IMBDataSet.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/objects/Behaviour.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineScheduler.h"

namespace varnel {

class GOPoolMember;
class IConfiguredUpdateBehaviour;
class IEffectState;
class IGameObjectPoolKeeper;
class IScriptableObjectPool;

enum class MainTypes : int32_t { Unit = 0, Actor = 1, Custom = 2, Zerg = 3 };

// The main (live entity) interface.
class IMainBehaviour : public virtual IComponentInterface, public virtual ITagContainer {
  public:
    PLATFORM_INTERFACE(IMainBehaviour, IComponentInterface, ITagContainer);
    using MainEvent = platform::Event<IMainBehaviour&>;

    // Record of the data sets installed in this main.
    virtual std::vector<DataSetInfo>& DataSetInfos() = 0;
    // Actors and custom mains carry their own blackboard; units do not.
    virtual bool OwnsBlackboard() const = 0;
    virtual MainTypes MainType() const = 0;
    virtual void InitializeIfNot() = 0;
    // Prepares a template's data once so that it can be read without an instance.
    virtual void PreparePrefabData() = 0;
    // Raised while the main is destroyed, after onDestroyMain: the data-set registries forget it.
    virtual MainEvent& requestRemoveData() = 0;

    virtual bool IsBeingDestroyed() const { return false; }
    // Switches on extra log lines.
    virtual bool CanDebug() const { return false; }
    virtual bool IsInitialized() const { return true; }
    // Between begin and stop.
    virtual bool IsRunning() const { return false; }
    virtual IScriptableObjectPool* SOPool() { return nullptr; }
    virtual IGameObjectPoolKeeper* GOPool() { return nullptr; }
    virtual platform::Transform* MovementTransform() const { return GetTransform(); }
    virtual IConfiguredUpdateBehaviour* ConfiguredUpdateHandler() { return nullptr; }
    // The main's tag set; the families keep one each, a main without tags answers none.
    const std::unordered_set<std::string>& Tags() override {
        static const std::unordered_set<std::string> kNone;
        return kNone;
    }

    // The keeper the local events go to; none when the main has none, and they are then ignored.
    virtual LocalEventKeeper* LocalEventTarget() { return nullptr; }

    // Local events, forwarded to the keeper (neither RaiseAll nor the EasyArg forms).
    void RegisterLocalEvent(EventSignalContainer* signal, const EventAction& action) {
        if (LocalEventKeeper* keeper = LocalEventTarget()) keeper->Register(signal, action);
    }
    void UnregisterLocalEvent(EventSignalContainer* signal, const EventAction& action) {
        if (LocalEventKeeper* keeper = LocalEventTarget()) keeper->Unregister(signal, action);
    }
    void RaiseLocalEvent(EventSignalContainer* signal) {
        if (LocalEventKeeper* keeper = LocalEventTarget()) keeper->Raise(signal);
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void RegisterLocalEvent(TEventSignalContainer* signal, const platform::Delegate<void(TArg)>& action) {
        if (LocalEventKeeper* keeper = LocalEventTarget())
            keeper->Register<TEventSignalContainer, TEventSignal, TArg>(signal, action);
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void UnregisterLocalEvent(TEventSignalContainer* signal, const platform::Delegate<void(TArg)>& action) {
        if (LocalEventKeeper* keeper = LocalEventTarget())
            keeper->Unregister<TEventSignalContainer, TEventSignal, TArg>(signal, action);
    }
    template <class TEventSignalContainer, class TEventSignal, class TArg>
    void RaiseLocalEvent(TEventSignalContainer* signal, const TArg& arg) {
        if (LocalEventKeeper* keeper = LocalEventTarget())
            keeper->Raise<TEventSignalContainer, TEventSignal, TArg>(signal, arg);
    }
    template <class TArg>
    void RegisterStringLocalEvent(const std::string& id, const platform::Delegate<void(TArg)>& action) {
        if (LocalEventKeeper* keeper = LocalEventTarget()) keeper->RegisterString<TArg>(id, action);
    }
    template <class TArg>
    void UnregisterStringLocalEvent(const std::string& id, const platform::Delegate<void(TArg)>& action) {
        if (LocalEventKeeper* keeper = LocalEventTarget()) keeper->UnregisterString<TArg>(id, action);
    }
    template <class TArg>
    void RaiseStringLocalEvent(const std::string& id, const TArg& arg) {
        if (LocalEventKeeper* keeper = LocalEventTarget()) keeper->RaiseString<TArg>(id, arg);
    }

    // Runs or stops a frame-stepped routine on the main's component; a main that is no behaviour
    // runs none and answers an empty handle.
    virtual platform::RoutineHandle StartCoroutine(platform::Routine routine) {
        auto* behaviour = platform::InterfaceCast<platform::Behaviour>(this);
        return behaviour ? behaviour->StartRoutine(std::move(routine)) : platform::RoutineHandle{};
    }
    virtual void StopCoroutine(platform::RoutineHandle handle) {
        if (auto* behaviour = platform::InterfaceCast<platform::Behaviour>(this))
            behaviour->StopRoutine(handle);
    }

    // The main's data set of type T from the per-type registry; a template prepares its data first.
    // A main without one is a usage error (KeyNotFoundError), never an empty result.
    template <class T>
    T& GetDataSet();
    // Element dataIndex of the main's indexed data sets of type T.
    template <class T>
    T& GetDataSet(int dataIndex);
    // The main's data set of type T under dataID.
    template <class T>
    T& GetDataSet(const std::string& dataID);
    // No template preparation; none when the main has no such data set.
    template <class T>
    T* TryGetDataSet();
    template <class T>
    T* TryGetDataSet(const std::string& dataID);
    // Fetches (failing as GetDataSet does), then calls back when a callback is given.
    template <class T, class F>
    void ExecuteDataSetAction(F&& callback);

  private:
    void PrepareIfTemplate();
};

// The light main; it owns no blackboard.
class IUnit : public virtual IMainBehaviour {
  public:
    PLATFORM_INTERFACE(IUnit, IMainBehaviour);
    virtual GOPoolMember* PoolMember() const { return nullptr; }
    // Lingering effects applied to the unit; a unit that keeps no list ignores them.
    virtual void AddEffect(IEffectState* effect) { (void)effect; }
    virtual void RemoveEffect(IEffectState* effect) { (void)effect; }
};

}  // namespace varnel

#include "framework/mains/datasets/MBDataSetRegistry.h"
#include "platform/core/InterfaceCast.h"
