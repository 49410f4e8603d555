/*
 * Carries the parts of a main that do not depend on its family: group membership, tags, the update
 * handler, data-set installation and the removal sequence. Being registered to a pool leads to
 * InitializeIfNot, and release leads to RaiseRemoval, which tells listeners in a fixed order and
 * only once. Group lists are shared between mains and made on first use, while the update handler
 * and the keeper check are resolved on first request and then remembered.
 */
#include "framework/mains/MainBehaviour.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "framework/mains/ConfiguredUpdateHandler.h"
#include "framework/mains/GlobalPrefabs.h"
#include "framework/mains/MainDestroyWatch.h"
#include "framework/mains/datasets/UniqueMainListDataSet.h"
#include "platform/core/Log.h"
#include "platform/core/RefMap.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {
constexpr const char* kExistingGroup = "Existing";

// The group lists made on request; the registry holds them as global keyed data.
std::unordered_map<std::string, std::unique_ptr<UniqueMainListDataSet>>& MadeGroupLists() {
    return detail::RegistryStore<std::unordered_map<std::string, std::unique_ptr<UniqueMainListDataSet>>>();
}
}  // namespace

MainBehaviour::MainBehaviour() = default;
// Only the two named bases are copied; members declared in this class start from their defaults,
// so a copy does not take over the source's run-time state.
MainBehaviour::MainBehaviour(const MainBehaviour& other)
    : ComponentInterfaceBehaviour(other), MainBehaviourAuthored(other) {}
MainBehaviour::~MainBehaviour() { MainDestroyWatch::ReleaseAll(_destroyWatches); }

UniqueMainListDataSet& MainBehaviour::GetOrCreateMainGroupList(const std::string& key) {
    UniqueMainListDataSet* list = nullptr;
    if (MBDataSetDictionaryRegistry<UniqueMainListDataSet>::TryGetGlobalData(key, list)) return *list;
    auto& made = MadeGroupLists()[key];
    // The registry is given a reference to the list, so the list sits in its own allocation, whose
    // address stays the same when the map grows. Assigning also replaces a list still stored here
    // under a key the registry no longer knows.
    made = std::make_unique<UniqueMainListDataSet>(key);
    return MBDataSetDictionaryRegistry<UniqueMainListDataSet>::CreateGlobalData(key, *made);
}

void MainBehaviour::TryAddToExistingGroup() {
    UniqueMainListDataSet& existing = GetOrCreateMainGroupList(kExistingGroup);
    existing.Add(*this);
    // The count is read after Add and so takes in this main: with Count() at 3, an object named
    // "Orc" becomes "Orc3".
    if (platform::SceneObject* object = GetSceneObject())
        object->SetName(object->Name() + std::to_string(existing.Count()));
    _addedToExistingMains = true;
    // Empty tag slots are skipped; each other tag adds the main to the list named by the key's ID.
    for (const auto& tag : _groupTags)
        if (const GenericKey* key = tag.Get()) GetOrCreateMainGroupList(key->ID()).Add(*this);
}

void MainBehaviour::TryRemoveFromExistingGroup() {
    // A main that never joined (one listed elsewhere at creation) leaves no group.
    if (!_addedToExistingMains) return;
    GetOrCreateMainGroupList(kExistingGroup).Remove(*this);
    for (const auto& tag : _groupTags)
        if (const GenericKey* key = tag.Get()) GetOrCreateMainGroupList(key->ID()).Remove(*this);
}

std::string MainBehaviour::ArchetypeID() const { return _archetypeID ? _archetypeID->ID() : std::string(); }

IConfiguredUpdateBehaviour* MainBehaviour::ConfiguredUpdateHandler() {
    if (!_isUpdateHandlerReceiveTried) {
        // Set before the look-up, so a main without a handler is not searched again on each call.
        _isUpdateHandlerReceiveTried = true;
        if (varnel::ConfiguredUpdateHandler* authored = _configuredUpdateHandler.Get()) {
            platform::SceneObject* object = authored->GetSceneObject();
            platform::SceneObject* shared = GlobalPrefabs::CheckAndGetIfStaticPrefabInstance(object);
            // A handler on a template serves every main through the template's one instance.
            _instanceConfiguredUpdateHandler =
                shared == object ? authored : shared->GetComponent<varnel::ConfiguredUpdateHandler>();
        }
    }
    return _instanceConfiguredUpdateHandler.Get();
}

void MainBehaviour::SetConfiguredUpdateHandler(IConfiguredUpdateBehaviour* handler) {
    // Marks the look-up as done, or the next ConfiguredUpdateHandler() would replace this handler
    // with the authored one.
    _isUpdateHandlerReceiveTried = true;
    // A handler of another class casts to null, and ConfiguredUpdateHandler() then answers none.
    _instanceConfiguredUpdateHandler = dynamic_cast<varnel::ConfiguredUpdateHandler*>(handler);
}

bool MainBehaviour::ContainsTag(const std::string& tag) {
    // Before initialisation the answer is false, whatever the set holds.
    if (!IsInitialized()) return false;
    return Tags().contains(tag);
}

void MainBehaviour::AddTag(const std::string& tag) {
    // The set changes first, so listeners already see the new tag. Both events are raised even if
    // the tag was present; ModifyFlagTag is the form that filters out repeats.
    Tags().insert(tag);
    _onTagAdded(*this, tag);
    _onTagsChanged(*this, tag);
}

void MainBehaviour::RemoveTag(const std::string& tag) {
    Tags().erase(tag);
    _onTagRemoved(*this, tag);
    _onTagsChanged(*this, tag);
}

void MainBehaviour::ModifyFlagTag(const std::string& tag, bool flagValue) {
    // Acts only on a difference: on an initialised main, true for a tag it holds or false for one
    // it lacks raises no event.
    const bool contains = ContainsTag(tag);
    if (flagValue && !contains) {
        AddTag(tag);
    } else if (!flagValue && contains) {
        RemoveTag(tag);
    }
}

void MainBehaviour::UpdateDataRecursively() {
    if (IsInitialized()) OnUpdateDataRecursively();
}

void MainBehaviour::PrepareDataSets() {
    // An assigned manifest object replaces the main's own object as the source; the two are not
    // combined.
    platform::SceneObject* manifestObject = _dataSetManifestGO ? _dataSetManifestGO.Get() : GetSceneObject();
    for (MBDataSetManifest* manifest : manifestObject->GetComponents<MBDataSetManifest>()) {
        manifest->OnInstallManifestData(*this);
        manifest->MarkInstalled();
    }
}

void MainBehaviour::OnRegisteredToGameObjectPool(bool startsActive) {
    (void)startsActive;
    if (CanDebug())
        platform::Log::Message(
            "Main Behaviour -" + Name() + "- registered to a pool,  calling InitializeIfNot() ...", this);
    // Runs whether or not the object starts active, so a pooled main is initialised before its
    // first use.
    InitializeIfNot();
}

void MainBehaviour::OnRelease() { RaiseRemoval(); }

void MainBehaviour::RaiseRemoval() {
    // The flag is set before anything is raised, so a listener that triggers removal again returns
    // here instead of repeating the sequence.
    if (std::exchange(_removalRaised, true)) return;
    // Destroy listeners and watches come first, while the main's data sets and events are still
    // registered; the data goes next and the events last.
    _onDestroyMain(*this);
    MainDestroyWatch::RaiseAll(_destroyWatches, *this);
    _requestRemoveData(*this);
    _requestRemoveEvents(*this);
}

bool MainBehaviour::HasLocalEventKeeper() {
    // The first answer is kept, and _localEventKeeper is not looked at again while the checked
    // flag is set.
    if (!_localEventKeeperChecked) {
        _hasLocalEventKeeper = _localEventKeeper.Get() != nullptr;
        _localEventKeeperChecked = true;
    }
    return _hasLocalEventKeeper;
}

void MainBehaviour::RemapRefs(const platform::RefMap& map) {
    platform::Behaviour::RemapRefs(map);
    // The base cannot know members declared here, so the keeper reference is passed through the
    // map by name.
    map.RemapInPlace(_localEventKeeper);
}

}  // namespace varnel
