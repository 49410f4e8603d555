/*
 * Checks how IK records announce changes and how IK switch states drive solver position weights.
 * The record tests hook a Recorder to a fresh record, call setters and compare the event names in
 * the order they arrived. The state tests share a fixture that puts two AimIK components on the
 * hero and binds them to blackboard keys; a state is configured first, then entered with the hero,
 * and the solver weights are read back, after stepped frames where it fades.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/animation/locomotion/IKStates.h"
#include "framework/animation/tests/AnimationFixture.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/Objects.h"

namespace varnel {
namespace {

using platform::Quaternion;
using platform::Vector2;

// Writes down which of a record's events it heard, in order.
struct Recorder : platform::LifetimeToken {
    // Each handler captures this recorder's address, so a recorder has to stay in place while the
    // record can raise events; the tests declare it after the record, so it is destroyed first.
    // The names are string literals, which keeps the captured pointers valid.
    explicit Recorder(IKDataBase& data) {
        auto note = [this](const char* name) { return [this, name](IKDataBase&) { heard.push_back(name); }; };
        data.onRequireRecalculate().Add(this, "recalc", note("recalculate"));
        data.onWeightChanged().Add(this, "w", note("weight"));
        data.onPositionWeightChanged().Add(this, "pw", note("positionWeight"));
        data.onRotationWeightChanged().Add(this, "rw", note("rotationWeight"));
        data.onVerticalWeightChanged().Add(this, "vw", note("verticalWeight"));
        data.onHorizontalWeightChanged().Add(this, "hw", note("horizontalWeight"));
        data.onRotationChanged().Add(this, "r", note("rotation"));
        data.onPositionChanged().Add(this, "p", note("position"));
        data.onLookAtPositionChanged().Add(this, "lp", note("lookAtPosition"));
        data.onLookAtDirectionChanged().Add(this, "ld", note("lookAtDirection"));
    }
    std::vector<std::string> heard;
};

TEST(IKDataBaseTest, ARealChangeRaisesItsOwnEventBeforeTheRecalculation) {
    struct SetterCase {
        std::function<void(IKDataBase&, float)> set;
        std::vector<std::string> heard;
    };
    const SetterCase cases[] = {
        {[](IKDataBase& d, float v) { d.SetWeight(v); }, {"weight", "recalculate"}},
        {[](IKDataBase& d, float v) { d.SetPositionWeight(v); }, {"positionWeight", "recalculate"}},
        {[](IKDataBase& d, float v) { d.SetRotationWeight(v); }, {"rotationWeight", "recalculate"}},
        {[](IKDataBase& d, float v) { d.SetVerticalWeight(v); }, {"verticalWeight", "recalculate"}},
        {[](IKDataBase& d, float v) { d.SetHorizontalWeight(v); }, {"horizontalWeight", "recalculate"}},
        {[](IKDataBase& d, float v) {
             d.SetPosition({v, 0, 0});
         },
         {"position", "recalculate"}},
        {[](IKDataBase& d, float v) {
             d.SetLookAtPosition({0, v, 0});
         },
         {"lookAtPosition", "recalculate"}},
        {[](IKDataBase& d, float v) {
             d.SetLookAtDirection({0, 0, v});
         },
         {"lookAtDirection", "recalculate"}},
        {[](IKDataBase& d, float v) {
             // Angle limits have no event of their own, so only the recalculation is expected; the
             // two lerp speeds below raise nothing.
             d.SetVerticalAngleLimits({v, v});
         },
         {"recalculate"}},
        {[](IKDataBase& d, float v) { d.SetPositionLerpSpeed(v); }, {}},
        {[](IKDataBase& d, float v) { d.SetRotationLerpSpeed(v); }, {}},
    };
    for (const SetterCase& c : cases) {
        IKDataBase data;
        Recorder recorder(data);
        // Relies on a new record already holding zero in the fields that raise events, so that
        // setting 0 is heard as no change.
        c.set(data, 0.0f);
        EXPECT_TRUE(recorder.heard.empty()) << "the current value";
        c.set(data, 0.5f);
        EXPECT_EQ(recorder.heard, c.heard);
        recorder.heard.clear();
        // A scalar setter drops the NaN, so the stored 0.5 survives and the second 0.5 is no
        // change either. A vector setter sees a difference on the way in and on the way back, so
        // SetPosition is heard as position, recalculate, position, recalculate: 2 * 2 names.
        // Setters without events pass the size check as well, since 0 equals 2 * 0.
        c.set(data, std::numeric_limits<float>::quiet_NaN());
        c.set(data, 0.5f);
        if (recorder.heard.size() == 2 * c.heard.size()) continue;  // vectors: NaN differs
        EXPECT_TRUE(recorder.heard.empty()) << "a NaN is no change";
    }
}

TEST(IKDataBaseTest, SmallVectorStepsAndEqualRotationsAreNoChange) {
    IKDataBase data;
    // Neighbouring floats near 20 lie about 0.0000019 apart, so this literal is stored as the
    // float just above 20. The next call thus passes a different value, and its silence shows that
    // the comparison has a tolerance. The recorder is attached afterwards and misses this first
    // change.
    data.SetHorizontalAngleLimits({10.0f, 20.000001f});
    Recorder recorder(data);
    data.SetHorizontalAngleLimits({10.0f, 20.0f});
    EXPECT_TRUE(recorder.heard.empty());
    data.SetHorizontalAngleLimits({10.0f, 21.0f});
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"recalculate"});
    recorder.heard.clear();

    data.SetRotation({0, 0, 0, 0});
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"rotation", "recalculate"})) << "a zero dot product";
    data.SetRotation(Quaternion::identity);
    recorder.heard.clear();
    data.SetRotation(Quaternion::identity);
    EXPECT_TRUE(recorder.heard.empty());
    // This quaternion describes the same orientation as identity, but their dot product is -1, so
    // the setter takes it for a new rotation.
    data.SetRotation({0, 0, 0, -1});
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"rotation", "recalculate"}))
        << "the negated rotation";
}

TEST(IKDataBaseTest, HandWeightsAreQuiet) {
    IKDataHand hand;
    Recorder recorder(hand);
    EXPECT_FLOAT_EQ(hand.HandWeight(), 1.0f);
    hand.SetHandWeight(0.2f);
    hand.SetLowerArmWeight(0.3f);
    hand.SetUpperArmWeight(0.4f);
    EXPECT_TRUE(recorder.heard.empty());
    EXPECT_FLOAT_EQ(hand.UpperArmWeight(), 0.4f);
}

class IKStateTest : public testing::AnimationFixture {
  protected:
    // The middle key has no variable on the blackboard, so tests using these keys also check that
    // a state skips such a key. Both components start at 0.5, where a switch to 0 and a switch to
    // 1 are both visible.
    IKStateTest() : keys{IKKey("left", 0.5f), Key<IKCVK>("missing"), IKKey("right", 0.5f)} {}
    IKCVK* IKKey(const std::string& id, float weight) {
        auto* ik = heroObject->AddComponent<platform::AimIK>();
        ik->GetIKSolver().SetIKPositionWeight(weight);
        iks.push_back(ik);
        return Bind<IKCVK>(id, platform::Ref<platform::IKComponent>(ik));
    }
    template <class TState>
    TState* State() {
        auto* state = platform::SceneObject::Create("IK")->AddComponent<TState>();
        state->_ikCVKs = keys;
        return state;
    }
    float Weight(int index) const {
        return iks[static_cast<size_t>(index)]->GetIKSolver().GetIKPositionWeight();
    }
    // Declared before keys because members are initialised in declaration order and building keys
    // calls IKKey, which appends here. Index 0 is the left component and 1 the right; the unbound
    // key has no entry.
    std::vector<platform::IKComponent*> iks;
    std::vector<platform::Ref<IKCVK>> keys;
};

TEST_F(IKStateTest, InstantStatesSwitchEveryIKAndFinish) {
    auto* off = State<OnEnterDisableIKState>();
    off->CheckoutEnter(hero);
    EXPECT_TRUE(off->IsFinished());
    EXPECT_FLOAT_EQ(Weight(0), 0.0f);
    EXPECT_FLOAT_EQ(Weight(1), 0.0f);
    auto* on = platform::SceneObject::Create("On")->AddComponent<OnEnterEnableIKState>();
    on->_ikCVKs = off->_ikCVKs;
    on->CheckoutEnter(hero);
    EXPECT_FLOAT_EQ(Weight(0), 1.0f);
    EXPECT_FLOAT_EQ(Weight(1), 1.0f);
}

TEST_F(IKStateTest, AFadeOfHalfASecondInEighthsTakesFourUpdates) {
    auto* on = State<OnEnterEnableIKState>();
    on->_isInstant = false;
    on->_duration = 0.5f;
    // The curve rises from 0 to 0.5 over the whole fade. An update samples it at the time gathered
    // before the current frame, so 0, 0.25 and 0.5 of the fade give 0, 0.125 and 0.25. The fourth
    // update completes the 0.5 s and writes the full weight 1 in place of a curve value. These
    // steps are exact in binary, so the weights can be compared with ==.
    on->_curve = platform::AnimationCurve::Linear(0, 0, 1, 0.5f);
    on->CheckoutEnter(hero);
    std::vector<float> weights;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(on->IsFinished());
        Frames(1, 0.125f);
        weights.push_back(Weight(1));
    }
    EXPECT_EQ(weights, (std::vector<float>{0.0f, 0.125f, 0.25f, 1.0f}));
    EXPECT_TRUE(on->IsFinished());
    iks[0]->GetIKSolver().SetIKPositionWeight(0.3f);
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(Weight(0), 0.3f) << "done: the update does nothing more";
}

TEST_F(IKStateTest, AFadeWithoutDurationEndsOnItsFirstUpdate) {
    auto* off = State<OnEnterDisableIKState>();
    off->_isInstant = false;
    // The curve falls from 1 to 0.5 only, so the 0 seen after one frame is the state's end weight
    // and not a sample.
    off->_curve = platform::AnimationCurve::Linear(0, 1, 1, 0.5f);
    off->CheckoutEnter(hero);
    EXPECT_FLOAT_EQ(Weight(0), 0.5f) << "nothing before the first update";
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(Weight(0), 0.0f);
    EXPECT_TRUE(off->IsFinished());
}

TEST_F(IKStateTest, AnExitStopsTheFadeWhereItIs) {
    auto* on = State<OnEnterEnableIKState>();
    on->_isInstant = false;
    on->_duration = 1.0f;
    on->_curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
    on->CheckoutEnter(hero);
    // Two frames sample the curve at 0 and 0.25. The four frames after the exit would be enough to
    // finish the one-second fade, so a weight still at 0.25 shows that the updates stopped.
    Frames(2, 0.25f);
    on->CheckoutExit();
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(Weight(0), 0.25f);
}

TEST_F(IKStateTest, AnActorKeyDecidesWhoseIKIsSwitched) {
    auto* otherObject = platform::SceneObject::Create("Other");
    auto* otherBoard = otherObject->AddComponent<ConfigurableBlackboard>();
    auto* other = otherObject->AddComponent<testing::UpdatingActor>();
    other->SetVariableBlackboard(otherBoard);
    auto* ik = otherObject->AddComponent<platform::IKComponent>();
    auto* ikKey = Key<IKCVK>("ik");
    otherBoard->InsertVariable(*ikKey, ikKey->CreateVariable(platform::Ref<platform::IKComponent>(ik)));
    auto* actorKey = Bind<ActorCVK>("other", platform::Ref<Actor>(other));
    auto* empty = Bind<ActorCVK>("nobody", platform::Ref<Actor>());

    // Entered while the other actor is being destroyed: only the enable state acts.
    std::vector<std::pair<IKSwitchState*, float>> entered;
    other->onActorDestroyed().Add(other, "enter", [&](IActor&) {
        for (IKSwitchState* state : {static_cast<IKSwitchState*>(State<OnEnterDisableIKState>()),
                                     static_cast<IKSwitchState*>(State<OnEnterEnableIKState>())}) {
            // Reset before each state, so the recorded weight belongs to the state being entered:
            // 0.5 means it did nothing, 1 that it enabled the IK.
            ik->GetIKSolver().SetIKPositionWeight(0.5f);
            state->_actorCVK = actorKey;
            state->_ikCVKs = {ikKey};
            state->CheckoutEnter(hero);
            entered.emplace_back(state, ik->GetIKSolver().GetIKPositionWeight());
        }
    });
    auto* off = State<OnEnterDisableIKState>();
    off->_actorCVK = actorKey;
    off->_ikCVKs = {ikKey};
    off->CheckoutEnter(hero);
    EXPECT_FLOAT_EQ(ik->GetIKSolver().GetIKPositionWeight(), 0.0f);
    EXPECT_FLOAT_EQ(Weight(0), 0.5f) << "the state's own blackboard is not used";

    auto* nobody = State<OnEnterEnableIKState>();
    // State() has already given this state the hero's own keys, so falling back to the hero would
    // raise Weight(0) to 1. A null actor ends the state with nothing switched.
    nobody->_actorCVK = empty;
    nobody->CheckoutEnter(hero);
    EXPECT_TRUE(nobody->IsFinished());
    EXPECT_FLOAT_EQ(Weight(0), 0.5f);

    // Fires the handler above while the locals it captured by reference still exist. The component
    // goes with its object, so the checks below use the weights copied during the callback.
    platform::DestroyImmediate(otherObject);
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_FALSE(entered[0].first->IsFinished());
    EXPECT_FLOAT_EQ(entered[0].second, 0.5f);
    EXPECT_TRUE(entered[1].first->IsFinished());
    EXPECT_FLOAT_EQ(entered[1].second, 1.0f);
}

TEST_F(IKStateTest, OverridersInstallIKComponentsAndRecords) {
    auto* ikKey = Key<IKCVK>("ik");
    auto* vbo = heroObject->AddComponent<IKVBO>();
    vbo->IKCVK = ikKey;
    vbo->IK = heroObject->AddComponent<platform::IKComponent>();
    vbo->ApplyOverrides(*board);
    platform::Ref<platform::IKComponent> installed = ikKey->Get(*board)->Value();
    EXPECT_EQ(installed.Get(), vbo->IK.Get());

    auto* dataKey = Key<IKDataBaseCVK>("hand");
    auto record = std::make_shared<IKDataHand>();
    auto* list = heroObject->AddComponent<IKBaseHandlingDataListVBO>();
    list->_list.resize(1);
    list->_list[0].Key = dataKey;
    list->_list[0].InitialValue = record;
    list->ApplyOverrides(*board);
    std::shared_ptr<IKDataBase> held = dataKey->Get(*board)->Value();
    EXPECT_EQ(held, record) << "shared, not copied";
}

}  // namespace
}  // namespace varnel
