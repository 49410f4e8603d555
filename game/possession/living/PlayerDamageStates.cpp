/*
 * Links the player's attributes to those of the possessed host and handles the player's damage,
 * death and revival. Values pass both ways: PlayerSetOccupyEffectsState copies the player's to the
 * host once on enter, while PlayerDamagedWhenHostDamagedHandler writes later changes of the host's
 * health back to the player. The states meet in the player's data sets, where the current host,
 * the event assets and the blob are found. The material flash at the end needs only a health
 * attribute and a humanoid character, not a player.
 */
#include "game/possession/living/PlayerDamageStates.h"

#include "framework/foundation/pools/VPoolExtension.h"
#include "framework/mains/MainBehaviour.h"
#include "game/agents/QVAttributes.h"
#include "game/agents/QVHumanoidCharacter.h"
#include "platform/core/InterfaceCast.h"
#include "platform/core/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/objects/Time.h"
#include "platform/particles/ParticleSystem.h"

namespace qv {

void PlayerDamagedWhenHostDamagedHandler::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
    // A host already held on enter is followed at once. Its health is not copied at this point;
    // only its next change reaches the player.
    Follow(_playerCharacterData->HostMain());
    _playerCharacterData->onBeforeKillHostWillingly()
        .Add<&PlayerDamagedWhenHostDamagedHandler::OnBeforeKillHost>(*this);
    _playerCharacterData->onMainHostChanged().Add<&PlayerDamagedWhenHostDamagedHandler::OnHostChanged>(*this);
}

void PlayerDamagedWhenHostDamagedHandler::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _playerCharacterData->onBeforeKillHostWillingly()
        .Remove<&PlayerDamagedWhenHostDamagedHandler::OnBeforeKillHost>(*this);
    _playerCharacterData->onMainHostChanged().Remove<&PlayerDamagedWhenHostDamagedHandler::OnHostChanged>(
        *this);
    // Drops the listener on the host's own attribute too, which would otherwise keep writing to
    // the player's health after this state has ended.
    Follow(nullptr);
}

void PlayerDamagedWhenHostDamagedHandler::Follow(varnel::IMainBehaviour* host) {
    varnel::IMainBehaviour* followed = _registeredHost.Get();
    // Follow is the one place where the health listener moves, so at most one host is registered.
    // Going from host A to B removes it from A and adds it to B; asking for B again stops here and
    // avoids a second registration.
    if (followed == host) return;
    if (followed)
        QVAttributes::GetHealth(*followed)
            .onCurrentChanged()
            .Remove<&PlayerDamagedWhenHostDamagedHandler::OnHostHealthChanged>(*this);
    _registeredHost = host;
    if (host)
        QVAttributes::GetHealth(*host)
            .onCurrentChanged()
            .Add<&PlayerDamagedWhenHostDamagedHandler::OnHostHealthChanged>(*this);
}

// The host's value is taken over as it is, not as a difference: a host going from 80 to 55 sets
// the player to 55, whatever the player had before. Healing of the host passes over in the same
// way.
void PlayerDamagedWhenHostDamagedHandler::OnHostHealthChanged(varnel::IMainBehaviour*, float, float value) {
    // The player's own range clamps the value.
    QVAttributes::GetHealth(*Main()).SetCurrent(value);
}

// Runs before the host is killed, so the loss of health in that killing is not copied to the
// player as damage.
void PlayerDamagedWhenHostDamagedHandler::OnBeforeKillHost(varnel::IMainBehaviour*) {
    // Whatever host is followed, the one being killed or one a listener before this one has
    // replaced, its health reaches the player no more.
    Follow(nullptr);
}

// Follow ignores a host it already has, so repeated notices are harmless, and a null host just
// ends the following.
void PlayerDamagedWhenHostDamagedHandler::OnHostChanged(varnel::IMainBehaviour*, varnel::IMainBehaviour*,
                                                        varnel::IMainBehaviour*) {
    // A listener before this one may have changed the host again: the arguments can be stale.
    Follow(_playerCharacterData->HostMain());
}

void PlayerSetOccupyEffectsState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
    varnel::IMainBehaviour* host = _playerCharacterData->HostMain();
    if (!host) return;
    varnel::IMainBehaviour& player = *Main();
    // Pairs the key's getter with the attribute's getter, so that the key can be tested before an
    // attribute is asked for.
    struct Effect {
        const char* attribute;
        varnel::GenericKey* (*key)();
        QVAttributes::Attribute& (*get)(varnel::IMainBehaviour&);
    };
    static constexpr Effect kEffects[] = {
        {"Health", &QVAttributes::HealthAttribute, &QVAttributes::GetHealth},
        {"CooldownMultiplier", &QVAttributes::CooldownMultiplier, &QVAttributes::GetCooldownMultiplier},
        {"AimingSpeedMultiplier", &QVAttributes::AimingSpeedMultiplier,
         &QVAttributes::GetAimingSpeedMultiplier},
    };
    // An unset key is the attributes' configuration fault: reported, and the other copies still made,
    // so the states beside this one are entered as well.
    for (const Effect& effect : kEffects) {
        if (!effect.key()) {
            platform::Log::Error("PlayerSetOccupyEffectsState on " + player.GetSceneObject()->Name() +
                                     ": QVAttributes has no " + effect.attribute + " key",
                                 this);
            continue;
        }
        // The host is the target and the player the source, the reverse of OnHostHealthChanged: a
        // newly occupied host takes on the player's current values.
        effect.get(*host).CopyCurrentFrom(effect.get(player));
    }
}

void PlayerOnHostChangeAddRemoveTag::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
    // Only changes are heard: a host already held when this state is entered gets no tag from it
    // until the next notice.
    _playerCharacterData->onMainHostChanged().Add<&PlayerOnHostChangeAddRemoveTag::OnHostChanged>(*this);
}

void PlayerOnHostChangeAddRemoveTag::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _playerCharacterData->onMainHostChanged().Remove<&PlayerOnHostChangeAddRemoveTag::OnHostChanged>(*this);
}

void PlayerOnHostChangeAddRemoveTag::OnHostChanged(varnel::IMainBehaviour*, varnel::IMainBehaviour*,
                                                   varnel::IMainBehaviour*) {
    // The host is read afresh and not taken from the arguments, since an earlier listener may have
    // changed it during the same notice. A host that is not a MainBehaviour is left untagged.
    varnel::IMainBehaviour* host = _playerCharacterData->HostMain();
    if (auto* tagged = platform::InterfaceCast<varnel::MainBehaviour>(host))
        tagged->AddTag(_playerCharacterData->TagAddedToHostOnOccupy());
}

void PlayerReviveEventListener::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _playerEventSignalData = &Main()->GetDataSet<PlayerEventSignalDataSet>();
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
    _livingData = &Main()->GetDataSet<varnel::RodiLivingDataSet>();
    // Without a request event there is nothing to wait for, and the state stays idle. The exit
    // makes the same test before it unregisters.
    if (varnel::EventSignalContainer* request = _playerEventSignalData->ReviveRequest.Get())
        request->Register<&PlayerReviveEventListener::OnReviveRequest>(*this);
}

void PlayerReviveEventListener::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    if (varnel::EventSignalContainer* request = _playerEventSignalData->ReviveRequest.Get())
        request->Unregister<&PlayerReviveEventListener::OnReviveRequest>(*this);
}

// Time goes back to normal speed first, whatever scale was set before. The revival itself is only
// requested through the trigger, so listeners to ReviveApplied, raised last, can count on the
// request being made but not on the health being full again.
void PlayerReviveEventListener::OnReviveRequest() {
    platform::Time::SetTimeScale(1.0f);
    _livingData->ShouldReviveTrigger = true;
    _playerCharacterData->KillHostIfExists();
    if (varnel::EventSignalContainer* applied = _playerEventSignalData->ReviveApplied.Get()) applied->Raise();
}

void HapticEventWhenPlayerDamaged::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _health = &QVAttributes::GetHealth(*Main());
    _health->onCurrentChanged().Add<&HapticEventWhenPlayerDamaged::OnHealthChanged>(*this);
}

void HapticEventWhenPlayerDamaged::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _health->onCurrentChanged().Remove<&HapticEventWhenPlayerDamaged::OnHealthChanged>(*this);
}

void HapticEventWhenPlayerDamaged::OnHealthChanged(varnel::IMainBehaviour*, float old, float value) {
    // Only a true loss counts: 50 to 40 raises the event, 40 to 60 does not. Damage to a followed
    // host can arrive here as well, because its value is written to the player's health.
    if (old > value)
        if (varnel::EventSignalContainer* hurt = _playerHurtHapticEvent.Get()) hurt->Raise();
}

void BlobDeadState::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    _livingData = &Main()->GetDataSet<varnel::RodiLivingDataSet>();
    _playerEventSignalData = &Main()->GetDataSet<PlayerEventSignalDataSet>();
    _playerCharacterData = &Main()->GetDataSet<QVPlayerDataSet>();
    if (platform::Template* exhale = _playerCharacterData->ExhaleFX.Get())
        if (varnel::IGameObjectPoolKeeper* pool = Main()->GOPool())
            varnel::VPoolExtension::Retrieve(*pool, exhale->Root(), GetTransform()->Position(),
                                             platform::Quaternion::identity);
    if (platform::ParticleSystem* blob = _playerCharacterData->BlobParticle.Get()) blob->Stop();
    // The flag is set before either event is raised, so listeners to the death and to the loss
    // both find the player dead. The health is not touched here, unlike in AgentDeadState.
    _livingData->SetIsDead(true);
    if (varnel::MBEventSignalContainer* dead = _livingData->GlobalDeadEvent()) dead->Raise(Main());
    if (varnel::EventSignalContainer* lose = _playerEventSignalData->LoseEvent.Get()) lose->Raise();
}

void BlobDeadState::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    // Undoes the Stop made on enter, so the blob's particles are emitted again once the player
    // leaves the dead state.
    if (platform::ParticleSystem* blob = _playerCharacterData->BlobParticle.Get()) blob->Play();
}

void BlobParticleMover::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    varnel::IMainBehaviour* player = PlayerMain.Get();
    // Looked up at each start of the game mode, and null when no player main is set, so users of
    // the pointer must allow for that.
    PlayerCharacterDataSet = player ? &player->GetDataSet<QVPlayerDataSet>() : nullptr;
}

void QVAgentChangeMatOnDamageTaken::OnBBMainEnter() {
    MonoStateComponent::OnBBMainEnter();
    const varnel::GenericKey* key = _healthAttributeKey.Get();
    _healthAttribute =
        &Main()->GetDataSet<varnel::RodiNumericAttributeDataSet>(key ? key->ID() : std::string());
    _characterDataSet = Main()->TryGetDataSet<CharacterDataSet>();
    // The order is needed: the renderers are found through the character data, the defaults are
    // read from those renderers, and only then can a loss of health start a flash that relies on
    // both.
    FindRenderers();
    RefreshDefaultMaterials();
    _healthAttribute->onCurrentChanged().Add<&QVAgentChangeMatOnDamageTaken::OnHealthChanged>(*this);
}

void QVAgentChangeMatOnDamageTaken::OnBBMainExit() {
    MonoStateComponent::OnBBMainExit();
    _healthAttribute->onCurrentChanged().Remove<&QVAgentChangeMatOnDamageTaken::OnHealthChanged>(*this);
}

void QVAgentChangeMatOnDamageTaken::FindRenderers() {
    const QVHumanoidCharacter* humanoid =
        _characterDataSet ? _characterDataSet->HumanoidCharacterInstance() : nullptr;
    // Without a humanoid the list is emptied, not left as it was, so renderers of an earlier
    // character are no longer touched.
    rendList = humanoid ? humanoid->GetRenderersWithTag(_rendererTag) : decltype(rendList)();
}

void QVAgentChangeMatOnDamageTaken::OnHealthChanged(varnel::IMainBehaviour*, float old, float value) {
    if (old <= value) return;
    // Stops the pending change back of an earlier flash, which would cut the new one short. With a
    // delay of 0.2 seconds and hits at 0 and 0.15, the materials return at 0.35 and not at 0.2.
    StopAllRoutines();
    StartRoutine(ChangeMatEffect());
}

// Takes whatever the renderers show now as their defaults, so it must not run while the override
// is on them, or the flash material would become the default.
void QVAgentChangeMatOnDamageTaken::RefreshDefaultMaterials() {
    auto gone = [](const auto& entry) { return !entry.second.renderer; };
    // Entries of renderers that no longer exist are dropped from both maps, which would otherwise
    // keep growing as characters are replaced.
    std::erase_if(_defaultMaterials, gone);
    std::erase_if(_overrideMaterials, gone);
    for (const auto& renderer : rendList) {
        const platform::Renderer* live = renderer.Get();
        if (!live) continue;
        _defaultMaterials[renderer.Identity()] = {renderer, live->materials};
        // An override, once made, keeps its length.
        if (!_overrideMaterials.contains(renderer.Identity()))
            _overrideMaterials[renderer.Identity()] = {
                renderer, MaterialList(live->materials.size(), _skinChangeMaterial)};
    }
}

void QVAgentChangeMatOnDamageTaken::ChangeMat() {
    // During an earlier flash the defaults captured before it stay in force.
    if (!_flashShowing) RefreshDefaultMaterials();
    for (const auto& renderer : rendList) {
        platform::Renderer* live = renderer.Get();
        if (!live) continue;
        if (auto found = _overrideMaterials.find(renderer.Identity()); found != _overrideMaterials.end())
            live->materials = found->second.materials;
    }
    // Stays true when a new hit stops the routine before it has changed the materials back. That
    // is how the next ChangeMat knows that the renderers still wear the override.
    _flashShowing = true;
}

platform::Routine QVAgentChangeMatOnDamageTaken::ChangeMatEffect() {
    ChangeMat();
    co_await platform::Seconds(_matChangeBackDelay);
    // The character may have been replaced during the wait, so the renderers are looked up again.
    // One that is new to the list has no stored default and keeps the materials it has.
    FindRenderers();
    for (const auto& renderer : rendList) {
        platform::Renderer* live = renderer.Get();
        if (!live) continue;
        if (auto found = _defaultMaterials.find(renderer.Identity()); found != _defaultMaterials.end())
            live->materials = found->second.materials;
    }
    // Cleared only after the defaults are back on, so the next flash can capture them anew,
    // including any material changed between two flashes.
    _flashShowing = false;
}

}  // namespace qv
