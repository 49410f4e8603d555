/*
 * Checks that a variable lying between two bounds comes out as a float in a renderer's property
 * block, scaled to the range 10 to 20. The fixture binds current, max and min variables on the
 * actor's blackboard; the tests give those keys to a state, enter it, change a variable and read
 * the block back through the handler's renderer. The charge state is read after a step of the
 * actor, whereas the fill state is read straight after the variable is set.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/combat/MaterialEffects.h"
#include "framework/detection/tests/DetectionFixture.h"
#include "framework/foundation/collections/IList.h"
#include "platform/rendering/Renderer.h"

namespace varnel {
namespace {

using platform::SceneObject;

// Material handlers writing between 10 (empty) and 20 (full), on an actor that ticks its states.
class MaterialEffectsTest : public testing::DetectionFixture {
  protected:
    // The object made here carries its own renderer, so two handlers in one test write to separate
    // property blocks.
    template <class H>
    H* Handler(const char* name) {
        SceneObject* object = SceneObject::Create(name);
        auto* handler = object->AddComponent<H>();
        handler->_renderer = object->AddComponent<platform::MeshRenderer>();
        handler->_lerpFrom = 10.0f;
        handler->_lerpTo = 20.0f;
        return handler;
    }
    template <class H>
    float Shown(H& handler) {
        platform::MaterialPropertyBlock block;
        handler._renderer->GetPropertyBlock(block);
        return block.GetFloat(H::ChargingValue());
    }
    void Set(floatCVK* key, float value) { key->Get(actor->VariableBlackboard())->SetValue(value); }

    testing::LateTickingActor* actor = MakeActor<testing::LateTickingActor>("Hero");
    floatCVK* current = Bind<floatCVK>(actor->VariableBlackboard(), "Charge", 0.0f);
    floatCVK* max = Bind<floatCVK>(actor->VariableBlackboard(), "MaxCharge", 100.0f);
    floatCVK* min = Bind<floatCVK>(actor->VariableBlackboard(), "MinCharge", 0.0f);
};

TEST_F(MaterialEffectsTest, TheChargeShowsNearFullAtTheTopValueAndAFullChargeAtRest) {
    auto* handler = Handler<ChargeMaterialHandler>("Body");
    auto* state = actor->GetSceneObject()->AddComponent<ChargingMaterialSetState>();
    state->_currentChargeCVK = current;
    state->_maxChargeCVK = max;
    state->_minChargeCVK = min;
    state->_characterRendererCVK = Bind<RendererCVK>(actor->VariableBlackboard(), "Renderer",
                                                     platform::Ref<platform::Renderer>(handler->_renderer));
    state->CheckoutEnter(actor);
    EXPECT_TRUE(state->HandlerFound());
    struct Case {
        float charge, shown;
    };
    // 99 of 100 shows 10 + 0.99 * 10 = 19.9, but from 100 upwards the value drops back to 10, as
    // for an empty charge. -5 stops at 10 as well.
    for (const Case& c : {Case{99, 19.9f}, Case{100, 10}, Case{150, 10}, Case{-5, 10}, Case{50, 15}}) {
        Set(current, c.charge);
        Step();
        EXPECT_NEAR(c.shown, Shown(*handler), 1e-4f) << c.charge;
    }
    state->CheckoutExit();
    // A state still following the variable would show 10 + 0.25 * 10 = 12.5 after this step.
    Set(current, 25);
    Step();
    EXPECT_NEAR(15.0f, Shown(*handler), 1e-4f) << "the material keeps its last value";
}

TEST_F(MaterialEffectsTest, TheFillFollowsTheCurrentValueOnlyAndEqualBoundsFillUp) {
    auto* first = Handler<FillMaterialHandler>("First");
    auto* second = Handler<FillMaterialHandler>("Second");
    auto objects = std::make_shared<VectorList<platform::Ref<SceneObject>>>();
    objects->Add(first->GetSceneObject());
    objects->Add(second->GetSceneObject());
    auto* state = actor->GetSceneObject()->AddComponent<FillMaterialOnGameObjectState>();
    state->_fillObjectCVK =
        Bind<IListGameObjectCVK>(actor->VariableBlackboard(), "Fills", IListGameObjectCVK::TList(objects));
    state->_currentCVK = current;
    state->_maxCVK = max;
    state->_minCVK = min;
    Set(current, 50);
    state->CheckoutEnter(actor);
    EXPECT_FLOAT_EQ(15.0f, Shown(*first));
    EXPECT_FLOAT_EQ(15.0f, Shown(*second));
    Set(max, 0);
    EXPECT_FLOAT_EQ(15.0f, Shown(*first)) << "a change of a bound alone does not refresh";
    // The bounds are now 0 apart, so no fraction can be divided out; it counts as 1 and gives 20.
    // The change from 50 to 0 is what triggers this refresh.
    Set(current, 0);
    EXPECT_FLOAT_EQ(20.0f, Shown(*first)) << "min and max both 0 fill up";
    state->CheckoutExit();
    Set(current, 7);
    EXPECT_FLOAT_EQ(20.0f, Shown(*second));
}

}  // namespace
}  // namespace varnel
