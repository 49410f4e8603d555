/*
 * Finds or adds the animation deck of a main at configuration time, and runs the library that
 * leads from an animation id to its transition and from there to the playback state. Both library
 * tables are taken when the data is initialized and given back when it is removed, so inserting
 * and looking up belong between those two calls.
 */
#include "framework/character/animation/AnimationDataSets.h"

#include "framework/foundation/collections/VCollectionPool.h"
#include "platform/objects/SceneObject.h"

namespace varnel {

void RodiClipdeckDataSet::OnConfigureEditorData(IMainBehaviour* main) {
    MBDataSet<>::OnConfigureEditorData(main);
    platform::SceneObject* object = main ? main->GetSceneObject() : nullptr;
    if (!object) return;
    // A deck found here replaces the reference held so far; with neither deck nor animator in the
    // hierarchy, that reference stays.
    if (auto* found = object->GetComponentInChildren<platform::AnimationDeck>(true)) {
        _clipdeck = found;
        return;
    }
    if (auto* animator = object->GetComponentInChildren<platform::Animator>(true))
        _clipdeck = animator->GetSceneObject()->AddComponent<platform::AnimationDeck>();
}

void RodiAnimationLibraryDataSet::OnInitializeData(IMainBehaviour* main) {
    MBDataSet::OnInitializeData(main);
    VPoolUtility::AssignDictionary(_animationDictionary);
    VPoolUtility::AssignDictionary(_animationStateDictionary);
    Take();
}

void RodiAnimationLibraryDataSet::OnRemoveData(IMainBehaviour* main) {
    MBDataSet::OnRemoveData(main);
    // The tables hold plain pointers, so the transitions and states in them are not destroyed
    // here.
    VPoolUtility::ReturnDictionary(_animationDictionary);
    VPoolUtility::ReturnDictionary(_animationStateDictionary);
}

void RodiAnimationLibraryDataSet::InsertState(const std::string& animationID,
                                              platform::AnimationTransition* transition,
                                              platform::AnimationState* state) {
    // Without tables the insert is dropped silently, unlike a failed look-up, which is logged.
    if (!IsAttached()) return;
    _animationDictionary->Set(animationID, transition);
    // Keyed by transition, not by id: two ids inserted with the same transition share one state.
    _animationStateDictionary->Set(transition, state);
}

platform::AnimationState* RodiAnimationLibraryDataSet::FindState(const std::string& animationID) const {
    // A library that is not attached is reported like an unknown id.
    platform::AnimationTransition* const* transition =
        _animationDictionary ? _animationDictionary->Find(animationID) : nullptr;
    if (!transition) {
        platform::Log::Error(MainName() + " animation library doesn't contain Transition with " +
                             animationID + " id");
        return nullptr;
    }
    platform::AnimationState* const* state = _animationStateDictionary->Find(*transition);
    // Find answers with a pointer to the stored entry, so a state inserted as null has to be
    // caught separately.
    if (!state || !*state) {
        platform::Log::Error(MainName() +
                             " animation library doesn't contain State for transition with animation id " +
                             animationID);
        return nullptr;
    }
    return *state;
}

std::string RodiAnimationLibraryDataSet::MainName() const {
    IMainBehaviour* main = Main();
    return main ? main->Name() : std::string();
}

}  // namespace varnel
