/*
 * Tracks which mains are inside a trigger volume and looks up a main's transforms by name. While
 * the proximity state is active, trigger callbacks resolve a collider to its owning main and pass
 * it to the data set, whose collection filters it, stores it and raises events. The collection
 * keeps a list, a set and handles that must agree, so adding and removing first purge destroyed
 * mains. The transform registry is separate: it gathers the hierarchy at configuration and turns
 * it into a dictionary at initialisation.
 */
#include "framework/character/data/ProximityDetectionData.h"

#include <algorithm>

#include "framework/detection/VDetectionUtil.h"
#include "platform/core/Log.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

namespace {

// Depth first, parent before children: a root with children A and B, where A has a child C, is
// appended as root, A, C, B.
void AddHierarchy(platform::Transform& transform,
                  std::vector<RodiTransformRegistryDataSetAuthored::Setup>& setups) {
    setups.push_back({transform.GetSceneObject()->Name(), &transform});
    for (int i = 0; i < transform.ChildCount(); ++i) AddHierarchy(*transform.GetChild(i), setups);
}

}  // namespace

void DetectedMainCollection::TryAdd(IMainBehaviour* owner, IMainBehaviour* main) {
    // Has to run before the membership test. A new main can be allocated at the address of a
    // destroyed one, and the stale entry would make it look already present.
    DropGone();
    if (!main || main == owner || set.contains(main) || !ContainsAnyMainTag(*main)) return;
    list.push_back(main);
    set.insert(main);
    _held.push_back({main, platform::InterfaceRef<IMainBehaviour>(main)});
    // Raised last, so listeners already find the main in the list and the set.
    onAdded.Raise(owner, main);
}

void DetectedMainCollection::DropGone() {
    // A live main at a gone one's address is only ever added after this has run, so erasing the
    // address never takes the live one.
    std::erase_if(_held, [this](const Held& held) {
        // A living main's handle is dropped once the main is no longer in the set. This is how
        // handles left behind by TryRemove are cleaned up, before the same main can be added
        // again.
        if (held.handle) return !set.contains(held.main);
        set.erase(held.main);
        std::erase(list, held.main);
        return true;
    });
}

void DetectedMainCollection::TryRemove(IMainBehaviour* owner, IMainBehaviour* main) {
    DropGone();
    // Erasing an address that is not in the set yields 0, so a main that was never accepted, or
    // was already removed, raises no event.
    if (!set.erase(main)) return;
    std::erase(list, main);
    onRemoved.Raise(owner, main);
}

bool DetectedMainCollection::ContainsAnyMainTag(IMainBehaviour& main) const {
    if (allowedMainTagSet.empty()) return true;
    for (const std::string& tag : main.Tags())
        if (allowedMainTagSet.contains(tag)) return true;
    return false;
}

// Null keys are skipped, and keys with the same ID collapse into one entry.
DetectedMainCollection::TagSet DetectedMainCollection::IdsOf(
    const std::vector<platform::Ref<GenericKey>>& keys) {
    TagSet ids;
    for (const platform::Ref<GenericKey>& key : keys)
        if (key) ids.insert(key->ID());
    return ids;
}

void RodiProximityDetectionDataSet::OnInitializeData(IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // The authored vectors become sets here, so the filters see changes to the vectors only after
    // another initialisation.
    _detected.allowedMainTagSet = DetectedMainCollection::IdsOf(_allowedMainTags);
    _acceptedTagSet = DetectedMainCollection::TagSet(_acceptedTags.begin(), _acceptedTags.end());
    if (TriggerDetector* detector = _triggerDetector.Get()) detector->GetSceneObject()->SetActive(false);
}

void RodiProximityDetectionState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    const std::string key = _proximityDataKey ? _proximityDataKey->ID() : std::string();
    // Cached for the trigger callbacks. If the lookup fails it stays null, nothing is subscribed,
    // and exit returns early.
    _proximityDataSet = Main()->TryGetDataSet<RodiProximityDetectionDataSet>(key);
    if (!_proximityDataSet) {
        platform::Log::Error(
            "RodiProximityDetectionState: " + Main()->Name() + " has no proximity data set " + key, this);
        return;
    }
    if (TriggerDetector* detector = _proximityDataSet->triggerDetector()) {
        detector->GetSceneObject()->SetActive(true);
        detector->Listen<&RodiProximityDetectionState::OnEnter, &RodiProximityDetectionState::OnExit>(*this,
                                                                                                      true);
    }
}

void RodiProximityDetectionState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (!_proximityDataSet) return;
    if (TriggerDetector* detector = _proximityDataSet->triggerDetector())
        detector->Listen<&RodiProximityDetectionState::OnEnter, &RodiProximityDetectionState::OnExit>(*this,
                                                                                                      false);
    // Cleared only after the listeners are detached, because the callbacks use this pointer
    // without a null check.
    _proximityDataSet = nullptr;
}

// Two filters in turn: the tag of the collider's own object, then whether the collider leads to a
// main. With accepted tags {A, B}, a collider tagged C gives null before any owner is looked up.
IMainBehaviour* RodiProximityDetectionState::AcceptedOwner(const platform::Collider& other) const {
    const auto& accepted = _proximityDataSet->AcceptedTagSet();
    if (!accepted.empty() && !accepted.contains(other.GetSceneObject()->Tag())) return nullptr;
    IMainBehaviour* owner = nullptr;
    platform::Transform* ownerTransform = nullptr;
    return KColliderExtension::GetFinalPointedColliderOwner(other, owner, ownerTransform) ? owner : nullptr;
}

void RodiProximityDetectionState::OnEnter(platform::Collider& other) {
    if (IMainBehaviour* owner = AcceptedOwner(other)) _proximityDataSet->TryAddDetected(owner);
}

void RodiProximityDetectionState::OnExit(platform::Collider& other) {
    if (IMainBehaviour* owner = AcceptedOwner(other)) _proximityDataSet->TryRemoveDetected(owner);
}

platform::Transform* RodiTransformRegistryDataSet::Get(const TransformKey& key) const {
    auto found = _dictionary.find(key.TransformName());
    if (found == _dictionary.end()) {
        platform::Log::Error("RodiTransformRegistryDataSet: no transform named " + key.TransformName() +
                             (Main() ? " on " + Main()->Name() : std::string()));
        return nullptr;
    }
    // The entry holds a reference, so a registered name can still give null, without the error
    // above.
    return found->second.Get();
}

void RodiTransformRegistryDataSet::OnConfigureEditorData(IMainBehaviour* main) {
    MBDataSet::OnConfigureEditorData(main);
    // Starting from empty keeps repeated configuration from piling up duplicates; a null main
    // leaves the list empty.
    _transformSetups.clear();
    if (platform::Transform* root = main ? main->GetTransform() : nullptr)
        AddHierarchy(*root, _transformSetups);
}

void RodiTransformRegistryDataSet::OnInitializeData(IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    // Names are unique in the dictionary: if two transforms are both called Hand, the later one in
    // the list replaces the earlier.
    for (const Setup& setup : _transformSetups) _dictionary[setup.TransformName] = setup.Transform;
    _transformSetups.clear();
    // Clearing alone keeps the vector's capacity; this asks for the memory back as well.
    _transformSetups.shrink_to_fit();
}

}  // namespace varnel
