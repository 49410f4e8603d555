/*
 * Freezes the game while the player picks a power, and keeps the player from moving while the deck
 * screen is open. Both handlers subscribe to events held by the level's LevelFlowDataSet on enter
 * and unsubscribe on exit. A choose event stills followers and host, stops the player, sets the
 * time scale to 0 and opens the panel; the selected event reverses this. Still and Release are the
 * matching pair applied to a main, and the choosing flag in the data set tells the exit path
 * whether a choice is pending.
 */
#include "game/shell/level/PowerChoice.h"

#include "framework/character/RodiMovementDataSet.h"
#include "framework/foundation/devtools/VDebug.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "game/agents/QVAttributes.h"
#include "game/agents/QVPlayerDataSet.h"
#include "game/common/LevelFlowDataSet.h"
#include "game/common/QVMainGroups.h"
#include "game/meta/UIManager.h"
#include "platform/objects/Time.h"

namespace qv {

namespace {

QVPlayerDataSet* PlayerData() {
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    return player ? player->TryGetDataSet<QVPlayerDataSet>() : nullptr;
}

platform::Rigidbody* BodyOf(varnel::IMainBehaviour& main) {
    auto* movement = main.TryGetDataSet<varnel::RodiMovementDataSet>();
    return movement ? movement->Rigidbody() : nullptr;
}

// The wish to use an ability is cleared along with the permission, so a wish from before the
// freeze is not left standing when Release gives the permission back. A main without movement data
// still has its abilities blocked.
void Still(varnel::IMainBehaviour& main) {
    if (platform::Rigidbody* body = BodyOf(main)) body->SetIsKinematic(true);
    AbilityUsageDataSet& usage = QVAttributes::GetBaseBodyAbilityUsage(main);
    usage.SetCanUseAbilities(false);
    usage.SetIsDesireUseAbility(false);
}

// The current ability is cancelled before the body goes back to physics and before abilities are
// allowed again, so the cancel comes ahead of whatever may start after the release.
void Release(varnel::IMainBehaviour& main) {
    AbilityUsageDataSet& usage = QVAttributes::GetBaseBodyAbilityUsage(main);
    usage.RequestCancelCurrentAbility();
    if (platform::Rigidbody* body = BodyOf(main)) body->SetIsKinematic(false);
    usage.SetCanUseAbilities(true);
}

void StopBody(varnel::IMainBehaviour& main) {
    if (platform::Rigidbody* body = BodyOf(main)) body->SetVelocity(platform::Vector3::zero);
}

void SetPlayerCanMove(bool canMove) {
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    if (auto* movement = player ? player->TryGetDataSet<varnel::RodiMovementDataSet>() : nullptr)
        movement->SetCanMove(canMove);
}

LevelFlowDataSet* PowerFlowOf(varnel::IMainBehaviour* main) {
    return main ? main->TryGetDataSet<LevelFlowDataSet>() : nullptr;
}

using PowerAction = platform::Delegate<void(varnel::ItemKeyProvider*)>;

}  // namespace

varnel::IMainBehaviour* QVLevelFlowChooseAbilityHandler::CurrentPlayerHost() {
    QVPlayerDataSet* player = PlayerData();
    return player ? player->HostMain() : nullptr;
}

LevelFlowDataSet* QVLevelFlowChooseAbilityHandler::FlowData() const { return PowerFlowOf(Main()); }

void QVLevelFlowChooseAbilityHandler::OnBBMainEnter() {
    LevelFlowDataSet& data = Main()->GetDataSet<LevelFlowDataSet>();
    if (varnel::EventSignalContainer* choose = data.ChooseAbilityEvent())
        choose->Register<&QVLevelFlowChooseAbilityHandler::OnChooseAbilityEvent>(*this);
    if (varnel::ItemKeyEventSignalContainer* selected = data.PowerSelectedEvent())
        selected->Register(PowerAction::Bind<&QVLevelFlowChooseAbilityHandler::OnPowerSelectedEvent>(*this));
}

void QVLevelFlowChooseAbilityHandler::OnBBMainExit() {
    LevelFlowDataSet* data = FlowData();
    if (!data) return;
    if (varnel::EventSignalContainer* choose = data->ChooseAbilityEvent())
        choose->Unregister<&QVLevelFlowChooseAbilityHandler::OnChooseAbilityEvent>(*this);
    if (varnel::ItemKeyEventSignalContainer* selected = data->PowerSelectedEvent())
        selected->Unregister(
            PowerAction::Bind<&QVLevelFlowChooseAbilityHandler::OnPowerSelectedEvent>(*this));
    // A pending choice is ended by calling the selection handler directly, which works although it
    // has just been unregistered. That handler resets the flag and the time scale itself, hence
    // the return.
    if (data->IsChoosingAbility()) {
        // Left in the middle of a choice: what the choice stilled moves again and the panel closes.
        OnPowerSelectedEvent(nullptr);
        return;
    }
    data->SetIsChoosingAbility(false);
    platform::Time::SetTimeScale(1.0f);
}

void QVLevelFlowChooseAbilityHandler::OnChooseAbilityEvent() {
    LevelFlowDataSet* data = FlowData();
    QVPlayerDataSet* playerData = PlayerData();
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    // These checks come before this method stills anything, so bodies, clock and panel are not
    // touched when it leaves here.
    if (!data || !playerData || !player || data->KillLastHostIfLastEnemyCondition()) return;
    const std::string disallow = data->DisallowAbilitySelectWhenInhaleTag();
    bool stilledFollower = false;
    // The elements are copied into a local vector, so the loop does not depend on the list staying
    // unchanged while followers are stilled.
    const std::vector<varnel::IMainBehaviour*> followers = playerData->MindControlledList().Elements();
    for (varnel::IMainBehaviour* follower : followers) {
        if (!follower || follower->Tags().contains(disallow)) continue;
        Still(*follower);
        stilledFollower = true;
    }
    if (varnel::IMainBehaviour* host = playerData->HostMain()) {
        // The tag holds the host back only when no follower was stilled. With one untagged
        // follower and a tagged host, both are stilled and the choice opens; with tagged followers
        // and a tagged host, the method returns here and nothing has been frozen yet.
        if (!stilledFollower && host->Tags().contains(disallow)) return;
        Still(*host);
    }
    // Unlike host and followers, the player is not made kinematic: its velocity is zeroed and its
    // abilities are blocked.
    StopBody(*player);
    AbilityUsageDataSet& usage = QVAttributes::GetBaseBodyAbilityUsage(*player);
    usage.SetCanUseAbilities(false);
    usage.SetIsDesireUseAbility(false);
    data->SetIsChoosingAbility(true);
    platform::Time::SetTimeScale(0.0f);
    if (UIManager* ui = data->GetUIManager()) ui->OpenPowerUpPanel();
}

// The item key is ignored because the release is the same whichever power was taken, which is what
// lets the exit path pass null. Player data, player and flow data are checked separately, so a
// missing one does not keep the clock from returning to 1.
void QVLevelFlowChooseAbilityHandler::OnPowerSelectedEvent(varnel::ItemKeyProvider* itemKey) {
    (void)itemKey;
    LevelFlowDataSet* data = FlowData();
    QVPlayerDataSet* playerData = PlayerData();
    varnel::IMainBehaviour* player = QVMainGroups::Player();
    if (playerData) {
        const std::vector<varnel::IMainBehaviour*> followers = playerData->MindControlledList().Elements();
        for (varnel::IMainBehaviour* follower : followers)
            if (follower) Release(*follower);
        if (varnel::IMainBehaviour* host = playerData->HostMain()) Release(*host);
    }
    if (player) {
        StopBody(*player);
        QVAttributes::GetBaseBodyAbilityUsage(*player).SetCanUseAbilities(true);
    }
    platform::Time::SetTimeScale(1.0f);
    if (data) data->SetIsChoosingAbility(false);
    ClosePanel();
}

void QVLevelFlowChooseAbilityHandler::ClosePanel() {
    LevelFlowDataSet* data = FlowData();
    if (UIManager* ui = data ? data->GetUIManager() : nullptr) ui->ClosePowerUpPanel();
}

LevelFlowDataSet* QVLevelFlowCreateDeckHandling::FlowData() const { return PowerFlowOf(Main()); }

void QVLevelFlowCreateDeckHandling::OnBBMainEnter() {
    varnel::VDebug::Log(
        "QVLevelFlow: When deck is opened by any means, we will catch it by open and close events and set a "
        "flag: IsCreatingDeck and also make player's CanMove = false");
    LevelFlowDataSet& data = Main()->GetDataSet<LevelFlowDataSet>();
    if (varnel::EventSignalContainer* opened = data.CreateDeckOpenedEvent())
        opened->Register<&QVLevelFlowCreateDeckHandling::OnOpened>(*this);
    if (varnel::EventSignalContainer* closed = data.CreateDeckClosedEvent())
        closed->Register<&QVLevelFlowCreateDeckHandling::OnClosed>(*this);
}

// The flag is cleared here because OnClosed is about to be unregistered and can no longer do it in
// answer to the event.
void QVLevelFlowCreateDeckHandling::OnBBMainExit() {
    LevelFlowDataSet* data = FlowData();
    if (!data) return;
    data->SetIsCreatingDeck(false);
    if (varnel::EventSignalContainer* opened = data->CreateDeckOpenedEvent())
        opened->Unregister<&QVLevelFlowCreateDeckHandling::OnOpened>(*this);
    if (varnel::EventSignalContainer* closed = data->CreateDeckClosedEvent())
        closed->Unregister<&QVLevelFlowCreateDeckHandling::OnClosed>(*this);
}

// Flag and movement are handled independently: without flow data the player is still held.
void QVLevelFlowCreateDeckHandling::OnOpened() {
    if (LevelFlowDataSet* data = FlowData()) data->SetIsCreatingDeck(true);
    SetPlayerCanMove(false);
}

void QVLevelFlowCreateDeckHandling::OnClosed() {
    if (LevelFlowDataSet* data = FlowData()) data->SetIsCreatingDeck(false);
    SetPlayerCanMove(true);
}

}  // namespace qv
