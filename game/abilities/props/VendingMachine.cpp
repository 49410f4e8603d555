/*
 * Runs a vending machine that the player can occupy to throw soda cans. The manifest installs the
 * data sets, and the two states share one VendingMachineDataSet, whose SodaCanAmmo links them: the
 * occupied state counts it down, and the unoccupied state reads it on entry to decide whether the
 * machine can be targeted. While occupied, each update eases the camera rig towards the player,
 * and each button tap runs through OnLaunchButtonClicked to ThrowSodaCan. Release ends the
 * occupation when the count is used up.
 */
#include "game/abilities/props/VendingMachine.h"

#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/foundation/timing/UpdateBehaviours.h"
#include "framework/mains/MainBehaviour.h"
#include "game/agents/AgentData.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/common/PlayerFollow.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Time.h"
#include "platform/physics/Rigidbody.h"

namespace qv {

// The states fetch these sets with GetDataSet on entry, so installation has to come before either
// state is entered.
void VendingMachineManifest::OnInstallManifestData(varnel::IMainBehaviour& main) {
    InstallData(main, _vendingMachineData);
    InstallData(main, _agentConditionData);
    InstallData(main, _targetableData);
    InstallData(main, _targetingData);
    InstallData(main, _movementData);
    _attributes.Install(main);
}

void VendingNotOccupiedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _targetableData = &Main()->GetDataSet<AgentTargetableDataSet>();
    _vendingData = &Main()->GetDataSet<VendingMachineDataSet>();
    // Evaluated once per entry, not on every change of the count. A machine emptied while occupied
    // becomes untargetable when this state is next entered; a refill made while it is active would
    // not show until the entry after that.
    _targetableData->SetIsTargetable(_vendingData->SodaCanAmmo > 0);
    props::SetActive(_vendingData->_canvas, false);
}

void VendingMachineOccupiedState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _vendingMachineData = &Main()->GetDataSet<VendingMachineDataSet>();
    _agentConditionData = &Main()->GetDataSet<AgentConditionData>();
    _playerMain = props::Player();
    _playerFollow = platform::FindObjectOfType<PlayerFollow>();
    // Claims the rig's position for OnUpdate; OnBBMainExit hands it back.
    if (PlayerFollow* rig = _playerFollow.Get()) rig->PositionOverrided = true;
    // The panel goes with the first renderer: a machine without meshes keeps it.
    for (const auto& renderer : _vendingMachineData->VendingMachineMeshes) {
        props::SetMaterial({renderer}, _vendingMachineData->OccupiedMaterial.Get());
        props::ToggleJoystickPanel(false);
    }
    props::SetActive(_vendingMachineData->_canvas, true);
    // The listener and the update action are bound to this object, so both must be removed on exit
    // with the same method and object. Otherwise taps and updates would still reach a state that
    // is no longer active.
    if (platform::Button* button = _vendingMachineData->FireButton.Get())
        button->onClick().Add<&VendingMachineOccupiedState::OnLaunchButtonClicked>(*this);
    props::SetActive(_vendingMachineData->HandPrefab, false);
    props::SetActive(_vendingMachineData->_tapVisualObject, true);
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->AddOnUpdate(varnel::UpdateAction::Bind<&VendingMachineOccupiedState::OnUpdate>(*this));
}

// Relies on the pointers cached on entry and does not clear them. OnLaunchButtonClicked needs
// that, because its loop reads the count again after a throw that may have released the player.
void VendingMachineOccupiedState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    props::ToggleJoystickPanel(true);
    if (platform::Button* button = _vendingMachineData->FireButton.Get())
        button->onClick().Remove<&VendingMachineOccupiedState::OnLaunchButtonClicked>(*this);
    if (auto* main = platform::InterfaceCast<varnel::MainBehaviour>(Main())) main->RemoveTag("Targetable");
    if (PlayerFollow* rig = _playerFollow.Get()) rig->PositionOverrided = false;
    if (varnel::IUpdateBehaviour* source = UpdateBehaviour())
        source->RemoveOnUpdate(varnel::UpdateAction::Bind<&VendingMachineOccupiedState::OnUpdate>(*this));
}

void VendingMachineOccupiedState::OnUpdate() {
    PlayerFollow* rig = _playerFollow.Get();
    varnel::IMainBehaviour* player = _playerMain.Get();
    platform::Transform* moved = player ? player->MovementTransform() : nullptr;
    // Rig and player are tested on each update, since either may be missing or disappear during
    // the occupation.
    if (!rig || !moved) return;
    platform::Transform& placed = rig->GetSceneObject()->GetTransform();
    const platform::Vector3 from = placed.Position();
    const platform::Vector3 to = moved->Position() + _vendingMachineData->OccupiedCameraOffset();
    // Covers a share of the remaining gap: a 0.02 s frame gives 0.04, so a gap of 10 units shrinks
    // to 9.6. From 0.5 s upwards the clamp holds the share at 1, and a long frame lands on the
    // target instead of overshooting.
    placed.SetPosition(from + (to - from) * platform::Mathf::Clamp01(2.0f * platform::Time::DeltaTime()));
}

void VendingMachineOccupiedState::OnLaunchButtonClicked() {
    // Done before the count is tested, so even a tap on an empty machine brings up the exit
    // button.
    props::SetActive(_vendingMachineData->_tapVisualObject, false);
    props::SetActive(_vendingMachineData->_exitButton, true);
    if (_vendingMachineData->SodaCanAmmo <= 0) {
        Release();
        return;
    }
    // Never more cans than are left, so the count reaches 0 and releases the player. A tap from
    // inside a throw's feedback throws cans too, so the count is read before every can.
    for (int i = 0; i < 4 && _vendingMachineData->SodaCanAmmo > 0; ++i) ThrowSodaCan();
}

void VendingMachineOccupiedState::ThrowSodaCan() {
    VendingMachineDataSet& data = *_vendingMachineData;
    if (platform::AnimationDeck* deck = data.Clipdeck(); deck && data.FiringAnimation())
        deck->Play(*data.FiringAnimation());
    // One point is drawn for each can, so a volley can spread over several. The index is valid
    // because the int form of Range leaves out its upper bound: three points give 0, 1 or 2.
    const auto& points = data.FiringAimTransform();
    platform::Transform* point =
        points.empty() ? nullptr : points[platform::Random::Range(0, static_cast<int>(points.size()))].Get();
    varnel::IGameObjectPoolKeeper* keeper = GOPool();
    platform::Template* prefab = data.SodaCanPrefab();
    // Without a pool keeper, prefab or point no can appears, but the count below still drops, so a
    // machine lacking one of them runs empty and releases the player all the same.
    platform::SceneObject* can = keeper && prefab && point ? varnel::VPoolExtension::Retrieve(
                                                                 *keeper, prefab->Root(), point->Position(),
                                                                 platform::Quaternion::identity)
                                                           : nullptr;
    if (auto* canMain = can ? can->GetComponent<varnel::MainBehaviour>() : nullptr) {
        // Initialisation comes before the data set lookup, and BeginIfNot comes last, so whatever
        // starts there already finds the hit information filled in.
        canMain->InitializeIfNot();
        if (auto* body = can->GetComponent<platform::Rigidbody>())
            body->AddForce(point->Forward() * data.LaunchForce(), platform::ForceMode::Force);
        if (auto* info = canMain->TryGetDataSet<PhysicalHitInfoDataSet>()) {
            // The machine, not the player inside it, is recorded as source and applier, and the
            // can is told to ignore that source.
            info->SetSourceMain(Main());
            info->SetApplierMain(Main());
            info->SetIgnoreSourceMain(true);
        }
        canMain->BeginIfNot();
    }
    // The can that empties the machine releases the player, whatever the feedback throws.
    const bool last = --data.SodaCanAmmo == 0;
    // Raised after the count has dropped, so a nested tap sees the true number. The result is
    // fixed beforehand: with 5 cans, a nested tap can take 4 to 0 and release, and this call,
    // whose own can left 4, does not release again.
    if (varnel::EventSignalContainer* feedback = _fireFeedback.Get()) feedback->Raise();
    if (last) Release();
}

void VendingMachineOccupiedState::Release() {
    // A tap from inside the last can's feedback has released the player already, and it may have
    // taken another host since.
    props::Release(Main(), *_agentConditionData);
}

}  // namespace qv
