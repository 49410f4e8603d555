#include <gtest/gtest.h>

#include <string>

#include "framework/animation/AbilityEffectStates.h"
#include "framework/animation/StaggerStates.h"
#include "framework/animation/tests/AnimationFixture.h"

namespace varnel {
namespace {

// Hits of 10 from the tagged item-attribute effect, heard by an enabler with threshold 30.
class StaggerEnablerStateTest : public testing::AnimationFixture {
  protected:
    StaggerEnablerStateTest() {
        registry = heroObject->AddComponent<PositionalEventRegistry>();
        health = Bind<floatCVK>("health", 100.0f);
        trigger = Bind<boolCVK>("trigger", false);
        busy = Bind<boolCVK>("busy", false);
        buildUp = Bind<floatCVK>("buildUp", 0.0f);
        direction = Bind<Vector3CVK>("direction", platform::Vector3());
        point = Bind<Vector3CVK>("point", platform::Vector3());
        auto* registryKey =
            Bind<PositionalEventRegistryCVK>("registry", platform::Ref<PositionalEventRegistry>(registry));
        enabler = platform::SceneObject::Create("Enabler")->AddComponent<StaggerEnablerState>();
        enabler->_staggerTarget.Key = health;
        enabler->_disableTrigger.Key = trigger;
        enabler->_isBusyDisabled.Key = busy;
        enabler->_positionalEventRegistry.Key = registryKey;
        enabler->_staggerDirection.Key = direction;
        enabler->_staggerPoint.Key = point;
        enabler->_buildUp.Key = buildUp;
        enabler->_threshold.UseDefault = true;
        enabler->_threshold.DefaultValue = 30.0f;
        hit = platform::DataAsset::Create<InstantItemAttributeAbilityFloatEffectState>("Hit", [&](auto& e) {
            e._effectType = Key("Damage");
            e._abilityMagnitude.UseDefault = true;
            e._abilityMagnitude.DefaultValue = 10.0f;
            e._positionalEventRegistry.Key = registryKey;
            e._modifiedFloat.Key = health;
            e._attributeValue._useDefault = true;
            e._attributeValue._defaultValue = 1.0f;
            e._itemValue._useDefault = true;
            e._itemValue._defaultValue = 1.0f;
            e.Type = FloatOperationType::Subtract;
        });
        enabler->CheckoutEnter(hero);
    }
    void Hit(FloatOperationType type = FloatOperationType::Subtract) {
        hit->Type = type;
        hit->SetPositionalEffectData(testing::HitAt({1, 2, 3}, {0, 0, -1}));
        hit->SetSource(hero);
        hit->SetTarget(hero);
        hit->CheckoutInstant(hero);
    }
    template <class K>
    auto Value(K* key) {
        return key->Get(*board)->Value();
    }

    PositionalEventRegistry* registry;
    floatCVK* health;
    boolCVK* trigger;
    boolCVK* busy;
    floatCVK* buildUp;
    Vector3CVK* direction;
    Vector3CVK* point;
    StaggerEnablerState* enabler;
    InstantItemAttributeAbilityFloatEffectState* hit;
};

TEST_F(StaggerEnablerStateTest, TheHitThatTakesTheBuildUpAboveTheThresholdStaggers) {
    for (int i = 0; i < 3; ++i) Hit();
    EXPECT_FLOAT_EQ(Value(buildUp), 30.0f);
    EXPECT_FALSE(Value(trigger)) << "30 is not above 30";
    Hit(FloatOperationType::Add);
    EXPECT_FLOAT_EQ(Value(buildUp), 30.0f) << "healing is not counted";
    Hit();
    EXPECT_TRUE(Value(trigger));
    EXPECT_TRUE(Value(busy));
    EXPECT_FLOAT_EQ(Value(buildUp), 0.0f);
    EXPECT_EQ(Value(direction), platform::Vector3(0, 0, -1));
    EXPECT_EQ(Value(point), platform::Vector3(1, 2, 3));
    trigger->Get(*board)->SetValue(false);
    Hit();
    EXPECT_FLOAT_EQ(Value(buildUp), 0.0f) << "busy: not counted";
}

TEST_F(StaggerEnablerStateTest, AReportUnderAnotherTagLeavesTheCountedDropWaiting) {
    for (int i = 0; i < 3; ++i) Hit();
    health->Get(*board)->SetValueDelegated(60.0f, false, true, "other");
    EXPECT_FLOAT_EQ(Value(buildUp), 40.0f);
    enabler->OnRegisterFloatEvent(*registry, hit->Tag(), {});
    EXPECT_FALSE(Value(trigger)) << "the latest counted drop has another tag";
    enabler->OnRegisterFloatEvent(*registry, "other", {});
    EXPECT_TRUE(Value(trigger));
}

}  // namespace
}  // namespace varnel
