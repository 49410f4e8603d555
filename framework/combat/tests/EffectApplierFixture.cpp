/*
 * Builds the actors and effects that the applier tests share, and implements the probes that note
 * what they were entered with. The events returned by the hit and collision states are plain
 * members, so a test raises them itself instead of relying on physics.
 */
#include "framework/combat/tests/EffectApplierFixture.h"

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"

namespace varnel::testing {

void Counter::OnAnyEnter() { targets.push_back(Target()); }

void Recorder::OnAnyEnter() {
    ranOn = Main();
    source = Source();
    target = Target();
    // Calls the accessor inherited from PositionalEffectState, which has the same name as the data
    // type; it does not create an empty value. The header writes varnel::PositionalEffectData for
    // the same reason.
    data = PositionalEffectData();
    ++entries;
}

HandHits::HitEvent& HandHits::onHit() { return _onHit; }

HandCollisions::CollisionArgEvent& HandCollisions::onUniqueEnter() { return _onEnter; }
HandCollisions::CollisionArgEvent& HandCollisions::onUniqueExit() { return _onExit; }

// The blackboard is assigned to the actor explicitly, so the actor's own lookup and the component
// on the object lead to the same board.
StillActor* EffectApplierFixture::Enemy(const std::string& name) {
    auto* object = platform::SceneObject::Create(name);
    object->AddComponent<platform::BoxCollider>();
    auto* actor = object->AddComponent<StillActor>();
    actor->SetVariableBlackboard(object->AddComponent<ConfigurableBlackboard>());
    return actor;
}

GeneralFloatOperationEffect* EffectApplierFixture::AddingOnePerFrame(floatCVK* value) {
    return platform::DataAsset::Create<GeneralFloatOperationEffect>("AddOne", [&](auto& e) {
        e.Mode = FloatOperationMode::Persistent;
        e.Type = FloatOperationType::Add;
        e.DefaultModifier = 1.0f;
        e.ModifiedCVK = value;
    });
}

EffectStateField EffectApplierFixture::Field(EffectState* effect) {
    EffectStateField field;
    field.AssetEffectState = effect;
    return field;
}

}  // namespace varnel::testing
