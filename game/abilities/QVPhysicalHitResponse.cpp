/*
 * Converts physical hit events into loss of health. The handler is bound to two event sources at
 * game-mode start and released at game-mode end or on destruction, with one flag recording whether
 * it is bound. Each hit passes the source's targeting rules, then notifies the target, and only
 * then is checked for invulnerability and subtracted from health.
 */
#include "game/abilities/QVPhysicalHitResponse.h"

#include <string>

#include "framework/character/RodiNumericAttributeDataSet.h"
#include "framework/foundation/devtools/VDebug.h"
#include "game/agents/AbilityTypeDataSet.h"
#include "game/agents/AgentData.h"
#include "game/agents/AgentPerceptionData.h"
#include "game/agents/QVAttributes.h"
#include "platform/core/CultureText.h"
#include "platform/core/InterfaceCast.h"
#include "platform/objects/Component.h"

namespace qv {

namespace {

bool Carries(varnel::IMainBehaviour& main, const varnel::GenericKey* tag) {
    // An unassigned tag counts as not carried, so without an invulnerable tag no target is exempt,
    // and without a player or enemy tag the multiplier stays 1.
    return tag && main.Tags().contains(tag->ID());
}

// The source's own targeting rules; a source without targeting data passes.
bool PassesSourceRules(varnel::IMainBehaviour* source, varnel::IMainBehaviour& target) {
    auto* targeting = source ? source->TryGetDataSet<AgentTargetingDataSet>() : nullptr;
    if (!targeting) return true;
    const auto& tags = target.Tags();
    // Every required tag must be present and no forbidden one; empty lists let any target through.
    for (const std::string& tag : targeting->MustExistTagsOnTarget())
        if (!tags.contains(tag)) return false;
    for (const std::string& tag : targeting->MustNotExistTagsOnTarget())
        if (tags.contains(tag)) return false;
    return true;
}

}  // namespace

void QVPhysicalHitResponse::OnGameModeStart(bool wasRunning) {
    VizizozGameModeBehaviour::OnGameModeStart(wasRunning);
    // Starting again without an end in between must not bind the handler twice, or a single hit
    // would be subtracted twice.
    if (_isRegisteredPhysicalHitEvent) return;
    using Action = varnel::MainToMainEventSignalContainer::Action;
    _physicalHitRodiEvent.Register(nullptr, Action::Bind<&QVPhysicalHitResponse::OnPhysicalHit>(*this));
    if (auto* hit = _physicalHitEvent.Get()) hit->Register<&QVPhysicalHitResponse::OnPhysicalHit>(*this);
    _isRegisteredPhysicalHitEvent = true;
}

void QVPhysicalHitResponse::OnGameModeEnd(bool wasEnded) {
    VizizozGameModeBehaviour::OnGameModeEnd(wasEnded);
    Unregister();
}

void QVPhysicalHitResponse::OnValidDestroy() { Unregister(); }

void QVPhysicalHitResponse::Unregister() {
    // Both the game-mode end and destruction come here, so the second call finds the flag cleared
    // and does nothing.
    if (!_isRegisteredPhysicalHitEvent) return;
    using Action = varnel::MainToMainEventSignalContainer::Action;
    _physicalHitRodiEvent.Unregister(nullptr, Action::Bind<&QVPhysicalHitResponse::OnPhysicalHit>(*this));
    if (auto* hit = _physicalHitEvent.Get()) hit->Unregister<&QVPhysicalHitResponse::OnPhysicalHit>(*this);
    _isRegisteredPhysicalHitEvent = false;
}

void QVPhysicalHitResponse::OnPhysicalHit(varnel::MainToMainInteractionArgs args) {
    varnel::IMainBehaviour* target = args.Target.Get();
    if (!target) return;
    varnel::IMainBehaviour* source = args.Source.Get();
    // A refused target gets neither the attack notice nor damage.
    if (!PassesSourceRules(source, *target)) return;
    varnel::RodiNumericAttributeDataSet& health = QVAttributes::GetHealth(*target);
    float multiplier = 1.0f;
    if (source && Carries(*source, _playerTag.Get()) && Carries(*target, _enemyTag.Get()))
        multiplier = _enemyDamageMultiplier;
    // Sent before the invulnerability check, so an invulnerable target still learns of the attack
    // and where it came from, though its health stays the same.
    if (auto* hittable = target->TryGetDataSet<HittableDataSet>())
        hittable->NotifyAttack({source, args.PositionalEffectData.SourcePoint});
    if (Carries(*target, _damageInvulnerableTag.Get())) return;
    // This default holds for a hit without a source or from a source without "Skill" data.
    float damage = 1.0f;
    if (source) {
        if (auto* skills = source->TryGetDataSet<AbilityTypeDataSet>("Skill")) {
            const Ability* ability = skills->GetCurrentAbilityData();
            // An index outside the list has been reported; it deals nothing.
            if (!ability) return;
            damage = ability->AbilityDamage;
        }
    }
    const float power = source ? QVAttributes::GetPower(*source).Current() : 1.0f;
    // For example, ability damage 20, power 1.5 and multiplier 2 take 2 x (20 x 1.5) = 60,
    // bringing health from 100 to 40. The log below reports just the 20, before power and
    // multiplier.
    health.SetCurrent(health.Current() - multiplier * (damage * power));
    // The text is built only when the gated log writes it.
    varnel::VDebug::EnsureInitialize();
    if (!varnel::VDebug::LogsEnabled()) return;
    varnel::VDebug::Log(
        platform::CultureText::Float(damage) + " Damage applied by : " +
        (source ? platform::InterfaceCast<platform::Component>(source)->ToString() : std::string()));
}

}  // namespace qv
