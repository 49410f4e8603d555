/*
 * Applies effects from a hero to itself and checks what they leave on a physics body, on
 * blackboard variables, in an event registry and in an object pool. The fixture binds the inputs
 * to keys on the blackboard, a test builds an effect asset wired to those keys or to fixed
 * defaults, and Run applies it once. Effects that work from a hit receive it through
 * SetPositionalEffectData before Run. Table-driven tests reuse one body and one health variable,
 * so they restore these before each row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/animation/execution/AbilityEffectStates.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "framework/foundation/engine/PositionalEventRegistry.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "platform/core/LifetimeToken.h"
#include "platform/physics/Rigidbody.h"

namespace varnel {
namespace {

template <class Field, class V>
void Default(Field& field, V value) {
    // With the default switched on, the field yields this value and needs no key or blackboard
    // variable.
    field._useDefault = true;
    field._defaultValue = value;
}

struct Refuser : platform::LifetimeToken {
    // Vetoes the proposed change, so the variable keeps its old value whatever an effect tries to
    // write.
    void Refuse(VariableDelegateResult<float>& result) { result.ShouldChange = false; }
};

// Remembers the last copy that came out of its pool.
struct Spark : platform::Cloneable<Spark, platform::Behaviour> {
    // A static pointer is used because the pool creates the copy and the effect does not hand it
    // back to the test.
    void OnEnable() override { enabled = this; }
    static inline Spark* enabled = nullptr;
};

class AbilityEffectStatesTest : public testing::AnimationFixture {
  protected:
    AbilityEffectStatesTest() {
        // Without gravity, the velocity measured after a step comes from the effect alone: even
        // one 0.02 s step of falling would exceed the 1e-3 tolerance.
        body->SetUseGravity(false);
        bodyKey = Bind<RigidbodyCVK>("body", platform::Ref<platform::Rigidbody>(body));
        pointKey =
            Bind<TransformCVK>("point", platform::Ref<platform::Transform>(&pointObject->GetTransform()));
        healthKey = Bind<floatCVK>("health", 100.0f);
        invulnerableKey = Bind<boolCVK>("invulnerable", false);
    }
    // Enters the effect on the hero as its source and target, as an instant application does.
    void Run(EffectState& effect) {
        // Source and target are set before the application, and the registry test later finds both
        // in the published event.
        effect.SetSource(hero);
        effect.SetTarget(hero);
        effect.CheckoutInstant(hero);
    }
    float Health() { return healthKey->Get(*board)->Value(); }
    // The body's velocity after the next physics step.
    platform::Vector3 Pushed() {
        // A force shows in the velocity only once physics has advanced, so one step is taken
        // before reading.
        Step(1, 0.02f);
        return body->Velocity();
    }

    // These initialisers run before the constructor body, so both objects exist by the time
    // references to them are bound.
    platform::Rigidbody* body = platform::SceneObject::Create("Body")->AddComponent<platform::Rigidbody>();
    platform::SceneObject* pointObject = platform::SceneObject::Create("Point");
    RigidbodyCVK* bodyKey;
    TransformCVK* pointKey;
    floatCVK* healthKey;
    boolCVK* invulnerableKey;
};

TEST_F(AbilityEffectStatesTest, TheDirectionalPushScalesOnlyTheRisingPart) {
    struct Case {
        platform::Vector3 point;
        bool invulnerable;
        platform::Vector3 velocity;
    };
    // One component of the unit vector from (-1, -1, 0) to the body at the origin, about 0.707. A
    // force of 10 along it gives 7.07 on each axis, and the modifier of 2 raises only the vertical
    // part, to 14.14.
    const float r = 1.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {{-1, 0, 0}, false, {10, 0, 0}},            // level: horizontal
        {{-1, -1, 0}, false, {10 * r, 20 * r, 0}},  // below: the upward part doubled
        {{0, 0, 0}, false, {0, 0, 0}},              // at the body: no direction, no force
        {{-1, 0, 0}, true, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The body keeps its motion between rows, so a leftover velocity or offset would change
        // both the direction and the result of the next push.
        body->SetPosition({0, 0, 0});
        body->SetVelocity({0, 0, 0});
        invulnerableKey->Get(*board)->SetValue(c.invulnerable);
        pointObject->GetTransform().SetPosition(c.point);
        auto* effect =
            platform::DataAsset::Create<DirectionalActorBasedForceEffectState>("Push", [&](auto& e) {
                e._rigidbody.Key = bodyKey;
                e._explosionPoint.Key = pointKey;
                Default(e._force, 10.0f);
                Default(e._upwardsModifier, 2.0f);
                e._isInvulnerable.Key = invulnerableKey;
            });
        Run(*effect);
        const platform::Vector3 v = Pushed();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(v.y, c.velocity.y, 1e-3f);
        EXPECT_NEAR(v.z, c.velocity.z, 1e-3f);
    }
}

TEST_F(AbilityEffectStatesTest, ExplosionsCentreOnTheTransformOrOnTheHitPoint) {
    body->SetPosition({2, 0, 0});
    pointObject->GetTransform().SetPosition({0, 0, 0});
    auto* onTransform = platform::DataAsset::Create<ExplosionForceEffectState>("Blast", [&](auto& e) {
        // The magnitude scales the force: 5 x 2 gives 10 at the centre. The body is 2 away with a
        // radius of 4, so 1 - 2/4 = 0.5 of it remains.
        e._magnitude = 2.0f;
        e._rigidbody.Key = bodyKey;
        e._explosionPoint.Key = pointKey;
        Default(e._force, 5.0f);
        Default(e._radius, 4.0f);
        e._forceMode = platform::ForceMode::VelocityChange;
    });
    Run(*onTransform);
    EXPECT_NEAR(Pushed().x, 5.0f, 1e-3f);  // 10 falling off to half at half the radius

    // The first blast moved the body, so it is put back at rest to make the distance to the hit
    // exactly 1.
    body->SetPosition({2, 0, 0});
    body->SetVelocity({0, 0, 0});
    auto* onHit = platform::DataAsset::Create<PositionalExplosionForceEffectState>("HitBlast", [&](auto& e) {
        e._rigidbody.Key = bodyKey;
        Default(e._force, 10.0f);
        Default(e._radius, 4.0f);
        e._forceMode = platform::ForceMode::VelocityChange;
    });
    // The hit lies on the far side of the body from the origin, so a negative x velocity proves
    // that the hit point is the centre. The falloff is 1 - 1/4 = 0.75, giving 10 x 0.75 = 7.5
    // towards negative x.
    onHit->SetPositionalEffectData(testing::HitAt({3, 0, 0}));
    Run(*onHit);
    EXPECT_NEAR(Pushed().x, -7.5f, 1e-3f);
}

// The amount is 10 x 1.5 = 15, so the plain rows end at 85 or 115. Per second it is scaled by the
// frame time, 15 x 0.02 = 0.3, which leaves 99.7. Multiply is not an operation this effect carries
// out, so that row expects health untouched, as does the invulnerable one.
TEST_F(AbilityEffectStatesTest, TheInstantFloatAddsOrSubtractsOnce) {
    struct Case {
        FloatOperationType type;
        bool perSecond;
        bool invulnerable;
        float health;
    };
    const Case cases[] = {
        {FloatOperationType::Subtract, false, false, 85.0f},
        {FloatOperationType::Subtract, true, false, 99.7f},  // at 50 frames per second
        {FloatOperationType::Add, false, false, 115.0f},
        {FloatOperationType::Multiply, false, false, 100.0f},
        {FloatOperationType::Subtract, false, true, 100.0f},
    };
    // Sets the frame time that the per-second row depends on; another step length would change its
    // expected 0.3.
    Step(1, 0.02f);
    for (const Case& c : cases) {
        healthKey->Get(*board)->SetValue(100.0f);
        invulnerableKey->Get(*board)->SetValue(c.invulnerable);
        auto* effect = platform::DataAsset::Create<InstantFloatEffectState>("Hurt", [&](auto& e) {
            e._magnitude = 1.5f;
            e._isPerSecond = c.perSecond;
            e._modifiedFloat.Key = healthKey;
            Default(e._modifierFloat, 10.0f);
            e._isInvulnerable.Key = invulnerableKey;
            e.Type = c.type;
        });
        Run(*effect);
        EXPECT_NEAR(Health(), c.health, 1e-4f) << static_cast<int>(c.type) << c.perSecond;
    }
}

// Adds what a tagged hit needs: a registry on the hero, an ability magnitude and a death flag.
// Magnitude and death are blackboard variables, while the attribute and item values are fixed
// defaults.
class ItemAttributeEffectTest : public AbilityEffectStatesTest {
  protected:
    ItemAttributeEffectTest() {
        registry = heroObject->AddComponent<PositionalEventRegistry>();
        registryKey =
            Bind<PositionalEventRegistryCVK>("registry", platform::Ref<PositionalEventRegistry>(registry));
        magnitudeKey = Bind<floatCVK>("magnitude", 5.0f);
        deadKey = Bind<boolCVK>("dead", false);
    }
    // Effects made here share the damage type and the keys and differ in their instance ID, which
    // is what must keep their tags apart.
    InstantItemAttributeAbilityFloatEffectState* Effect(const std::string& name) {
        return platform::DataAsset::Create<InstantItemAttributeAbilityFloatEffectState>(name, [&](auto& e) {
            e._effectType = damage;
            e._abilityMagnitude.Key = magnitudeKey;
            e._positionalEventRegistry.Key = registryKey;
            e._modifiedFloat.Key = healthKey;
            Default(e._attributeValue, 2.0f);
            Default(e._itemValue, 3.0f);
            e._isDead.Key = deadKey;
            e.Type = FloatOperationType::Subtract;
        });
    }
    void Hit(InstantItemAttributeAbilityFloatEffectState& effect, platform::Vector3 point) {
        effect.SetPositionalEffectData(testing::HitAt(point, {0, 0, 1}));
        Run(effect);
    }

    GenericKey* damage = Key("Damage");
    PositionalEventRegistry* registry;
    PositionalEventRegistryCVK* registryKey;
    floatCVK* magnitudeKey;
    boolCVK* deadKey;
};

// The first effect hits twice: its tag stays the same and the registry returns the later point,
// (2, 0, 0), so a new hit replaces the earlier entry. The second effect never runs, so nothing may
// be found under its tag although it has the same damage type.
TEST_F(ItemAttributeEffectTest, ATaggedDropIsPublishedUnderTheObjectsOwnTag) {
    auto* first = Effect("First");
    auto* second = Effect("Second");
    Hit(*first, {1, 0, 0});
    EXPECT_FLOAT_EQ(Health(), 70.0f);  // 2 x 3 x 5
    const std::string firstTag = first->Tag();
    EXPECT_EQ(firstTag, std::to_string(first->GetInstanceID()) + ":Damage");
    EXPECT_NE(second->Tag(), firstTag);
    Hit(*first, {2, 0, 0});
    EXPECT_EQ(first->Tag(), firstTag);
    const PositionalEventArgs* published = registry->Find(firstTag);
    ASSERT_NE(published, nullptr);
    EXPECT_EQ(published->Point, platform::Vector3(2, 0, 0));
    EXPECT_EQ(published->Direction, platform::Vector3(0, 0, 1));
    EXPECT_EQ(published->Source.Get(), hero);
    EXPECT_EQ(published->EventSender.Get(), hero);
    EXPECT_EQ(published->Target.Get(), hero);
    EXPECT_EQ(registry->Find(second->Tag()), nullptr);
}

TEST_F(ItemAttributeEffectTest, TagsOfIDsThatRunTogetherStayApart) {
    // Without a separator, object 1 with type "23" and object 12 with type "3" would share "123".
    auto* effect = Effect("Any");
    GenericKey* longer = Key("0" + damage->ID());
    const std::string plain = effect->Tag();
    // The type changes after the tag was already read once, so a tag cached without regard to the
    // type would fail here.
    effect->_effectType = longer;
    EXPECT_NE(effect->Tag(), plain);
    // The first colon must come directly after the digits of the instance ID: for an ID of 12 it
    // is at position 2.
    EXPECT_EQ(effect->Tag().find(':'), std::to_string(effect->GetInstanceID()).size());
}

// Publishing depends on the health change going through. The same effect is stopped first by a
// veto on the variable and then by the death flag, and neither may leave an entry in the registry.
TEST_F(ItemAttributeEffectTest, ARefusedOrDeadHitChangesNothingAndPublishesNothing) {
    Refuser refuser;
    auto* effect = Effect("Hit");
    healthKey->Get(*board)->RegisterChangeDelegator(
        IVariable<float>::ChangeDelegator::Bind<&Refuser::Refuse>(refuser));
    Hit(*effect, {1, 0, 0});
    EXPECT_FLOAT_EQ(Health(), 100.0f);
    EXPECT_EQ(registry->Find(effect->Tag()), nullptr);

    // The veto is lifted so that the second half can fail only through the death flag. An equal
    // delegator is bound again to identify the one to remove.
    healthKey->Get(*board)->UnregisterChangeDelegator(
        IVariable<float>::ChangeDelegator::Bind<&Refuser::Refuse>(refuser));
    deadKey->Get(*board)->SetValue(true);
    Hit(*effect, {1, 0, 0});
    EXPECT_FLOAT_EQ(Health(), 100.0f);
    EXPECT_EQ(registry->Find(effect->Tag()), nullptr);
}

TEST_F(AbilityEffectStatesTest, TheSpawnEffectPlacesAPooledObjectFacingTheHit) {
    // The pointer is static and outlives a test, so a value from an earlier run is cleared first.
    Spark::enabled = nullptr;
    auto* poolKeeper = platform::SceneObject::Create("Pools")->AddComponent<PMDefaultHandledGameObjectPool>();
    // The effect is given only the prefab key, so the pool is made reachable through the hero it
    // acts on.
    hero->pool = poolKeeper;
    auto* prefab = platform::SceneObject::Create("Spark");
    prefab->AddComponent<GOPoolMember>();
    prefab->AddComponent<Spark>();
    prefab->SetActive(false);
    poolKeeper->TryAddPool(poolKeeper->GetTransform(), prefab, {}, 1);
    auto* effect = platform::DataAsset::Create<PositionalSpawnEffectState>("Spawn", [&](auto& e) {
        e._prefab.Key = Bind<GameObjectCVK>("prefab", platform::Ref<platform::SceneObject>(prefab));
    });
    effect->SetPositionalEffectData(testing::HitAt({1, 2, 3}, {1, 0, 0}));
    Run(*effect);
    // The pool was set up with a single copy; none being available shows that the effect took it
    // from there.
    EXPECT_FALSE(poolKeeper->ContainsPoolAndHasAvailableObject(prefab));
    ASSERT_NE(Spark::enabled, nullptr);
    const platform::Transform& placed = Spark::enabled->GetSceneObject()->GetTransform();
    EXPECT_EQ(placed.Position(), platform::Vector3(1, 2, 3));
    // The spawned copy looks along the hit direction, positive x here.
    EXPECT_EQ(placed.Forward(), platform::Vector3(1, 0, 0));
}

}  // namespace
}  // namespace varnel
