#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/mains/IComponentInterface.h"
#include "framework/mains/datasets/IMBDataSet.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"

namespace varnel {

enum class MainTypes : int32_t { Unit = 0, Actor = 1, Custom = 2, Zerg = 3 };

// The main (live entity) interface.
class IMainBehaviour : public virtual IComponentInterface {
  public:
    PLATFORM_INTERFACE(IMainBehaviour, IComponentInterface);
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
};

}  // namespace varnel

#include "framework/mains/datasets/MBDataSetRegistry.h"
