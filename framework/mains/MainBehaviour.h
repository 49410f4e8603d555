#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/foundation/pools/IGameObjectPool.h"
#include "framework/mains/IConfiguredUpdateBehaviour.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Behaviour.h"

namespace platform {
class Transform;
}

namespace varnel {

class ConfiguredUpdateHandler;
class IGameObjectPoolKeeper;
class MainDestroyWatch;
class IScriptableObjectPool;
class MBDataSetManifest;
class UniqueMainListDataSet;

// What an author sets on a main; a copy carries all of it and none of the main's run-time state.
struct MainBehaviourAuthored {
    bool _useDataSets = false;
    platform::Ref<platform::SceneObject> _dataSetManifestGO;
    std::vector<platform::Ref<GenericKey>> _groupTags;
    platform::Ref<GenericKey> _archetypeID;
    platform::Ref<varnel::ConfiguredUpdateHandler> _configuredUpdateHandler;
    // The main's local events; none means they are ignored.
    platform::Ref<varnel::LocalEventKeeper> _localEventKeeper;
};

// The main component of an entity: data-set access, tags, the configured update handler and the
// move and facing directions. The families (actors, units, custom mains) supply the lifecycle.
class MainBehaviour : public ComponentInterfaceBehaviour,
                      public MainBehaviourAuthored,
                      public virtual IMainBehaviour,
                      public IGameObjectPoolRegisterListener {
  public:
    using TagEvent = platform::Event<MainBehaviour&, const std::string&>;

    std::vector<DataSetInfo>& DataSetInfos() override { return _dataSetInfos; }
    std::string ArchetypeID() const;
    platform::SceneObject* DataSetManifestGO() const { return _dataSetManifestGO.Get(); }
    bool UseDataSets() const { return _useDataSets; }

    bool IsBeingDestroyed() const override = 0;
    bool CanDebug() const override = 0;
    IScriptableObjectPool* SOPool() override = 0;
    IGameObjectPoolKeeper* GOPool() override = 0;
    virtual void BeginIfNot() = 0;
    virtual void StopIfNot() = 0;
    bool IsInitialized() const override = 0;
    virtual bool IsDataPrepared() const = 0;
    bool IsRunning() const override = 0;
    std::unordered_set<std::string>& Tags() override = 0;
    platform::Transform* MovementTransform() const override = 0;
    virtual void SetMovementTransform(platform::Transform* transform) = 0;

    // The authored handler, or for a handler on a template the one of its shared instance;
    // resolved once.
    IConfiguredUpdateBehaviour* ConfiguredUpdateHandler() override;
    // Stores the value only when it is a ConfiguredUpdateHandler; the authored one is no longer read.
    virtual void SetConfiguredUpdateHandler(IConfiguredUpdateBehaviour* handler);

    // Read and written without touching the cached presence.
    varnel::LocalEventKeeper* GetLocalEventKeeper() const { return _localEventKeeper.Get(); }
    void SetLocalEventKeeper(varnel::LocalEventKeeper* keeper) { _localEventKeeper = keeper; }
    // Worked out at the first query and kept for the main's life, so a keeper assigned later is
    // not used.
    bool HasLocalEventKeeper();
    varnel::LocalEventKeeper* LocalEventTarget() override {
        return HasLocalEventKeeper() ? _localEventKeeper.Get() : nullptr;
    }

    virtual platform::Vector3 MoveDirection() const { return _moveDirection; }
    virtual void SetMoveDirection(const platform::Vector3& value) { _moveDirection = value; }
    virtual platform::Vector3 FacingDirection() const { return _facingDirection; }
    virtual void SetFacingDirection(const platform::Vector3& value) { _facingDirection = value; }

    // False until the main is initialised.
    bool ContainsTag(const std::string& tag);
    // Both raise their events whether or not the set changed.
    void AddTag(const std::string& tag);
    void RemoveTag(const std::string& tag);
    void ModifyFlagTag(const std::string& tag, bool flagValue);

    // The global group of mains named by the key, made on first request; groups live for the process.
    static UniqueMainListDataSet& GetOrCreateMainGroupList(const std::string& key);

    void UpdateDataRecursively();
    // Installs the manifests of the manifest object (the main's own when none is set).
    void PrepareDataSets();

    // A copy of a template uses the keeper of its own hierarchy.
    void RemapRefs(const platform::RefMap& map) override;

    // A pooled copy is initialised when its pool registers it.
    void OnRegisteredToGameObjectPool(bool startsActive) override;
    // A main that goes without its OnDestroy (one that never woke) still raises its removal, so
    // its data sets and event tables go with it.
    void OnRelease() override;

    // The first manifest of the object that holds a data set of that editor ID, and its data set.
    template <class TDataSet>
    static TDataSet* GetDataSetReflective(platform::SceneObject& manifestGO, const std::string& editorID,
                                          MBDataSetManifest*& manifestOfDataSet);

    MainEvent& requestRemoveData() override { return _requestRemoveData; }
    MainEvent& onAllowAdditionalDataOnInitialize() { return _onAllowAdditionalDataOnInitialize; }
    MainEvent& onMainDataReady() { return _onMainDataReady; }
    MainEvent& onMainBegin() { return _onMainBegin; }
    MainEvent& onMainStop() { return _onMainStop; }
    MainEvent& onDestroyMain() { return _onDestroyMain; }
    MainEvent& requestRemoveEvents() { return _requestRemoveEvents; }
    TagEvent& onTagAdded() { return _onTagAdded; }
    TagEvent& onTagRemoved() { return _onTagRemoved; }
    TagEvent& onTagsChanged() { return _onTagsChanged; }

  protected:
    // Out of line, so a file that derives a main does not compile the members' set-up again.
    MainBehaviour();
    MainBehaviour(const MainBehaviour& other);
    ~MainBehaviour() override;

    virtual void OnUpdateDataRecursively() {}
    // Joins "Existing", renaming the object after its place there, then the groups of _groupTags.
    void TryAddToExistingGroup();
    // Leaves "Existing" when it joined it, then the groups of _groupTags.
    void TryRemoveFromExistingGroup();
    // Raises onDestroyMain, requestRemoveData and requestRemoveEvents, in this order; once a main.
    void RaiseRemoval();

    bool _isPrefabPrepared = false;
    bool _isPrefabPreparing = false;

  private:
    friend class MainDestroyWatch;

    std::vector<DataSetInfo> _dataSetInfos;
    bool _isUpdateHandlerReceiveTried = false;
    bool _localEventKeeperChecked = false;
    bool _hasLocalEventKeeper = false;
    bool _addedToExistingMains = false;
    bool _removalRaised = false;
    platform::Ref<varnel::ConfiguredUpdateHandler> _instanceConfiguredUpdateHandler;
    platform::Vector3 _moveDirection;
    platform::Vector3 _facingDirection;
    MainEvent _onAllowAdditionalDataOnInitialize;
    MainEvent _onMainDataReady;
    MainEvent _onMainBegin;
    MainEvent _onMainStop;
    MainEvent _onDestroyMain;
    // Threaded through the watches themselves (MainDestroyWatch).
    MainDestroyWatch* _destroyWatches = nullptr;
    MainEvent _requestRemoveData;
    MainEvent _requestRemoveEvents;
    TagEvent _onTagAdded;
    TagEvent _onTagRemoved;
    TagEvent _onTagsChanged;
};

}  // namespace varnel

#include "framework/mains/datasets/MBDataSetManifest.h"

namespace varnel {

template <class TDataSet>
TDataSet* MainBehaviour::GetDataSetReflective(platform::SceneObject& manifestGO, const std::string& editorID,
                                              MBDataSetManifest*& manifestOfDataSet) {
    manifestOfDataSet = nullptr;
    for (MBDataSetManifest* manifest : manifestGO.GetComponents<MBDataSetManifest>()) {
        TDataSet* found = nullptr;
        if (manifest->TryGetDataSetReflective<TDataSet>(editorID, found)) {
            manifestOfDataSet = manifest;
            return found;
        }
    }
    return nullptr;
}

}  // namespace varnel
