#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/events/LocalEventKeeper.h"
#include "framework/mains/IComponentInterface.h"
#include "framework/mains/datasets/IMBDataSet.h"
#include "platform/core/Event.h"

namespace varnel {

class IConfiguredUpdateBehaviour;
class IGameObjectPoolKeeper;
class IScriptableObjectPool;

enum class MainTypes : int32_t { Unit = 0, Actor = 1, Custom = 2, Zerg = 3 };

// The main (live entity) interface.
class IMainBehaviour : public virtual IComponentInterface {
  public:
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

    // What states and other parts ask of any main; the families answer their own values.
    virtual bool IsBeingDestroyed() const { return false; }
    virtual bool CanDebug() const { return false; }
    virtual bool IsInitialized() const { return false; }
    // Between begin and stop.
    virtual bool IsRunning() const { return false; }
    virtual IScriptableObjectPool* SOPool() { return nullptr; }
    virtual IGameObjectPoolKeeper* GOPool() { return nullptr; }
    virtual platform::Transform* MovementTransform() const { return GetTransform(); }
    virtual IConfiguredUpdateBehaviour* ConfiguredUpdateHandler() { return nullptr; }
    // The main's table of local events; none for a main that keeps none, whose local events
    // then reach nobody.
    virtual LocalEventKeeper* LocalEvents() { return nullptr; }

    void RegisterLocalEvent(const EventSignalContainer* signal, const EventAction& action) {
        if (LocalEventKeeper* keeper = LocalEvents()) keeper->Register(signal, action);
    }
    void UnregisterLocalEvent(const EventSignalContainer* signal, const EventAction& action) {
        if (LocalEventKeeper* keeper = LocalEvents()) keeper->Unregister(signal, action);
    }
    void RaiseLocalEvent(const EventSignalContainer* signal) {
        if (LocalEventKeeper* keeper = LocalEvents()) keeper->Raise(signal);
    }
    template <class TContainer, class TSignal, class TArg>
    void RegisterLocalEvent(const TContainer* signal, const platform::Delegate<void(TArg)>& action) {
        if (LocalEventKeeper* keeper = LocalEvents())
            keeper->Register<TContainer, TSignal, TArg>(signal, action);
    }
    template <class TContainer, class TSignal, class TArg>
    void UnregisterLocalEvent(const TContainer* signal, const platform::Delegate<void(TArg)>& action) {
        if (LocalEventKeeper* keeper = LocalEvents())
            keeper->Unregister<TContainer, TSignal, TArg>(signal, action);
    }
    template <class TContainer, class TSignal, class TArg>
    void RaiseLocalEvent(const TContainer* signal, TArg arg) {
        if (LocalEventKeeper* keeper = LocalEvents()) keeper->Raise<TContainer, TSignal, TArg>(signal, arg);
    }
    template <class TArg>
    void RegisterStringLocalEvent(const std::string& id, const platform::Delegate<void(TArg)>& action) {
        if (LocalEventKeeper* keeper = LocalEvents()) keeper->RegisterString<TArg>(id, action);
    }
    template <class TArg>
    void UnregisterStringLocalEvent(const std::string& id, const platform::Delegate<void(TArg)>& action) {
        if (LocalEventKeeper* keeper = LocalEvents()) keeper->UnregisterString<TArg>(id, action);
    }
    template <class TArg>
    void RaiseStringLocalEvent(const std::string& id, TArg arg) {
        if (LocalEventKeeper* keeper = LocalEvents()) keeper->RaiseString<TArg>(id, arg);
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
class IUnit : public virtual IMainBehaviour {};

}  // namespace varnel

#include "framework/mains/datasets/MBDataSetRegistry.h"
