/*
 * Two states that alter a character's look when its main enters them. The first clones the model,
 * either at once or on a power selection, and a routine later turns that clone into a ragdoll.
 * Clones outlive the state's exit: they stay in a list until the main is destroyed or returned to
 * its pool, which the state learns through callbacks added with the first clone. The second swaps
 * materials on the character's tagged renderers in a single pass.
 */
#include "game/possession/QVRigStates.h"

#include "framework/foundation/collections/KListExtension.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/mains/MainBehaviour.h"
#include "game/agents/CharacterDataSet.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "platform/core/Log.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"

namespace qv {

void QVCloneRigState::OnBBMainEnter() {
    Cloneable::OnBBMainEnter();
    _characterData = &Main()->GetDataSet<CharacterDataSet>();
    if (LevelFlowDataSet* level = QVMainGroups::LevelFlowData();
        level && level->LevelTagSet().contains("GroupBossLevel"))
        return;
    const varnel::GenericKey* disallow = _disallowAbilitySelectKey.Get();
    // Returns before registering, so a later selection cannot add a second clone in the same
    // entry.
    if (disallow && Main()->Tags().contains(disallow->ID())) return Clone();
    if (varnel::ItemKeyEventSignalContainer* selected = _event.Get()) {
        selected->Register<&QVCloneRigState::OnPowerSelected>(*this);
        _isRegistered = true;
    }
}

void QVCloneRigState::OnBBMainExit() {
    Cloneable::OnBBMainExit();
    // Selected or not: a pooled character must not clone for a later selection.
    if (_isRegistered) {
        if (varnel::ItemKeyEventSignalContainer* selected = _event.Get())
            selected->Unregister<&QVCloneRigState::OnPowerSelected>(*this);
        _isRegistered = false;
    }
    _characterData = nullptr;
}

void QVCloneRigState::OnPowerSelected(varnel::ItemKeyProvider*) {
    Clone();
    // Dropping the registration after the first selection keeps it to one clone per entry.
    if (varnel::ItemKeyEventSignalContainer* selected = _event.Get())
        selected->Unregister<&QVCloneRigState::OnPowerSelected>(*this);
    _isRegistered = false;
}

void QVCloneRigState::Clone() {
    // The data is set on entry and cleared on exit, so a call outside an entry makes nothing.
    if (!_characterData) return;
    platform::Transform* moveTransform = Main()->MovementTransform();
    const platform::Vector3 at = moveTransform ? moveTransform->Position() : platform::Vector3();
    // The asset wins when both forms are set. With neither there is no clone, and the start and
    // complete events are not raised.
    const CharacterDataSet::Prefab prefab = _characterData->CharacterPrefab();
    platform::SceneObject* clone = nullptr;
    if (prefab.asset) {
        clone = platform::Instantiate(prefab.asset, at, platform::Quaternion::identity);
    } else if (prefab.object) {
        clone = platform::Instantiate(prefab.object, at, platform::Quaternion::identity);
    }
    if (!clone) return;
    _cloneInstance = clone;
    // _cloneInstance knows only the latest clone. A main may enter several times in one life, and
    // the earlier clones still have to be destroyed at its end.
    _clones.emplace_back(clone);
    // Later clones find the watch already set, so its handlers are not added again.
    if (!_watchedMain) WatchMain(true);
    varnel::IGameObjectPoolKeeper* pool = Main()->GOPool();
    if (platform::Template* particle = _cloningParticle.Get(); particle && pool) {
        platform::SceneObject* effect =
            varnel::VPoolExtension::Retrieve(*pool, particle->Root(), at, platform::Quaternion::identity);
        // The effect follows the character, not the clone, which stays where it was made.
        if (effect && moveTransform) effect->GetTransform().SetParent(moveTransform);
    }
    auto* humanoid = clone->GetComponent<QVHumanoidCharacter>();
    platform::AnimationDeck* deck = humanoid ? humanoid->ClipdeckComponent() : nullptr;
    if (varnel::ClipdeckPlayDataSetup* setup = _playDataSetup.Get(); setup && deck)
        setup->PlayData().PlayOnClipdeck(*deck);
    StartRoutine(RagdollClone());
}

platform::Routine QVCloneRigState::RagdollClone() {
    // A local reference, because _cloneInstance may be replaced or cleared during the wait and the
    // ragdoll must act on the clone this routine began with.
    platform::Ref<platform::SceneObject> clone = _cloneInstance;
    if (varnel::EventSignalContainer* started = _cloneStartedEvent.Get()) started->Raise();
    co_await platform::Seconds(0.5f);
    // A clone destroyed within the half second gets no ragdoll and no complete event, so listeners
    // cannot count on one for each started event.
    if (!clone) co_return;
    if (auto* humanoid = clone->GetComponent<QVHumanoidCharacter>()) {
        // Switched off before the ragdoll, since a running animator would go on posing the bones
        // that physics should move.
        if (platform::Animator* animator = humanoid->Animator()) animator->SetEnabled(false);
        humanoid->DoRagdoll();
    }
    // Raised even when the clone has no QVHumanoidCharacter and so did not fall.
    if (varnel::EventSignalContainer* complete = _cloneCompleteEvent.Get()) complete->Raise();
}

// Adds or removes handlers for both ends of the main's life: its destruction and, if its object
// has a GOPoolMember, its return to the pool. The watched objects are remembered, so removal
// reaches the ones the handlers were added to without asking Main() again.
void QVCloneRigState::WatchMain(bool on) {
    if (on) {
        auto* main = platform::InterfaceCast<varnel::MainBehaviour>(Main());
        _watchedMain = main;
        _watchedMember = main ? main->GetSceneObject()->GetComponent<varnel::GOPoolMember>() : nullptr;
        if (main) main->onDestroyMain().Add<&QVCloneRigState::OnMainGone>(*this);
        if (varnel::GOPoolMember* member = _watchedMember.Get())
            member->onReturnPool().Add<&QVCloneRigState::OnMainReturned>(*this);
        return;
    }
    if (varnel::MainBehaviour* main = _watchedMain.Get())
        main->onDestroyMain().Remove<&QVCloneRigState::OnMainGone>(*this);
    if (varnel::GOPoolMember* member = _watchedMember.Get())
        member->onReturnPool().Remove<&QVCloneRigState::OnMainReturned>(*this);
    _watchedMain = nullptr;
    _watchedMember = nullptr;
}

void QVCloneRigState::DestroyClones() {
    // Ends the watch first, which also clears _watchedMain, so the first clone of the main's next
    // life starts a new one.
    WatchMain(false);
    for (const platform::Ref<platform::SceneObject>& clone : _clones)
        if (platform::SceneObject* live = clone.Get()) platform::Destroy(live);
    _clones.clear();
    _cloneInstance = nullptr;
}

void QVPindleRandomColorSetter::OnBBMainEnter() {
    Cloneable::OnBBMainEnter();
    if (_pindleMaterialList.empty()) return;
    const platform::Ref<platform::Material> picked = varnel::KListExtension::GetRandom(_pindleMaterialList);
    QVHumanoidCharacter* humanoid = Main()->GetDataSet<CharacterDataSet>().HumanoidCharacterInstance();
    // The list may hold an empty entry; when that one is drawn, the character keeps its materials.
    if (!humanoid || !picked) return;
    for (const platform::Ref<platform::Renderer>& renderer :
         humanoid->GetRenderersWithTag("PindleRandomColor")) {
        // This is a copy, so the changes reach the renderer only through the assignment after the
        // loop.
        std::vector<platform::Ref<platform::Material>> materials = renderer->materials;
        platform::Log::Message("Setting " + renderer->Name());
        for (platform::Ref<platform::Material>& material : materials) {
            // The text may stand anywhere in the name but must match in case: "BluePindle 2" is
            // replaced, "pindle" is kept.
            if (!material || material->Name().find("Pindle") == std::string::npos) continue;
            platform::Log::Message("Setting " + renderer->Name() + "'s material " + material->ToString() +
                                   " to " + picked->Name());
            material = picked;
        }
        renderer->materials = materials;
    }
}

}  // namespace qv
