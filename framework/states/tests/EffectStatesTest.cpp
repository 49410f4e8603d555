/*
 * Checks what an effect remembers about an application: its source and target, its tags, its hit
 * data and its callback. The same effect behaviour exists as a data asset and as a scene
 * component, so shared rules are run against both through IEffectState. Setting a source or target
 * stores the main and, if it is an actor, also that actor and its blackboard. Cloning is the
 * dividing line between kinds of state: authored tags are carried over, while data gathered during
 * an application is not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/mains/tests/MainStub.h"
#include "framework/mains/tests/StillActor.h"
#include "framework/states/EffectState.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

// The asset form and the component form of an effect, neither of which adds behaviour, so the
// tests see what the bases do.
class Burn : public platform::Cloneable<Burn, EffectState> {};
class Aura : public platform::Cloneable<Aura, MonoEffectState> {};

// A main that is not an actor, used where an effect must accept a main but has no actor to take
// from it.
struct Other : testing::MainStub<IMainBehaviour, MainTypes::Custom> {};

class EffectStatesTest : public platform::testing::WorldFixture {
  protected:
    // The blackboard is a component on the actor's own object, and each actor gets a separate one,
    // so comparing blackboard addresses tells actors apart.
    testing::StillActor* MakeActor(const std::string& name) {
        auto* object = SceneObject::Create(name);
        auto* actor = object->AddComponent<testing::StillActor>();
        actor->SetVariableBlackboard(object->AddComponent<ConfigurableBlackboard>());
        return actor;
    }
    // Both forms of an effect.
    std::vector<IEffectState*> Effects() {
        // Each call makes a fresh pair, so nothing set on an effect in one round is seen in the
        // next.
        return {platform::DataAsset::Create<Burn>("Burn"), SceneObject::Create("Aura")->AddComponent<Aura>()};
    }
};

TEST_F(EffectStatesTest, ANonActorSourceOrTargetKeepsTheActorAndBlackboardOfTheLastActor) {
    // One row of accessors for each side, so that source and target go through identical steps.
    // The name only labels a failure.
    struct Side {
        const char* name;
        std::function<void(IEffectState&, IMainBehaviour*)> set;
        std::function<IMainBehaviour*(IEffectState&)> main;
        std::function<IActor*(IEffectState&)> actor;
        std::function<IVariableBlackboard*(IEffectState&)> blackboard;
    };
    const std::vector<Side> sides = {
        {"source", [](IEffectState& e, IMainBehaviour* m) { e.SetSource(m); },
         [](IEffectState& e) { return e.Source(); }, [](IEffectState& e) { return e.SourceActor(); },
         [](IEffectState& e) { return e.SourceBlackboard(); }},
        {"target", [](IEffectState& e, IMainBehaviour* m) { e.SetTarget(m); },
         [](IEffectState& e) { return e.Target(); }, [](IEffectState& e) { return e.TargetActor(); },
         [](IEffectState& e) { return e.TargetBlackboard(); }},
    };
    testing::StillActor* actor = MakeActor("Hero");
    Other other;
    for (const Side& side : sides) {
        for (IEffectState* effect : Effects()) {
            side.set(*effect, actor);
            EXPECT_EQ(side.actor(*effect), actor) << side.name;
            EXPECT_EQ(side.blackboard(*effect), &actor->VariableBlackboard()) << side.name;
            // The main is replaced, but the actor and blackboard are still those of the previous
            // call. Code that reads SourceActor or TargetActor therefore cannot assume that it
            // matches Source or Target.
            side.set(*effect, &other);
            EXPECT_EQ(side.main(*effect), &other) << side.name;
            EXPECT_EQ(side.actor(*effect), actor) << side.name;
            EXPECT_EQ(side.blackboard(*effect), &actor->VariableBlackboard()) << side.name;
        }
    }
    // With no earlier actor to keep, the actor is null.
    EXPECT_EQ(Effects()[0]->SourceActor(), nullptr);
}

TEST_F(EffectStatesTest, TagsAreOneSetMadeEmptyAtTheFirstRequest) {
    for (IEffectState* effect : Effects()) {
        auto& first = effect->Tags();
        EXPECT_TRUE(first.empty());
        auto* fire = platform::DataAsset::Create<GenericKey>("Fire");
        first.insert(fire);
        // Equal addresses show that the set is created once, so a reference taken earlier sees
        // later changes.
        EXPECT_EQ(&effect->Tags(), &first);
        EXPECT_TRUE(effect->Tags().contains(fire));
    }
}

TEST_F(EffectStatesTest, ACloneCarriesTheAuthoredTagsAndNoneOfAnApplication) {
    auto* burn = platform::DataAsset::Create<Burn>("Burn");
    burn->_tags = {platform::DataAsset::Create<GenericKey>("Fire")};
    burn->SetSource(MakeActor("Hero"));
    // `_tags` is the authored list and Tags() the set used at run time. Filling the set as well
    // lets the last check show that it is not copied.
    burn->Tags().insert(burn->_tags[0].Get());
    auto clone = burn->Clone();
    auto& copied = dynamic_cast<Burn&>(*clone);
    EXPECT_EQ(copied._tags, burn->_tags);
    EXPECT_EQ(copied.Source(), nullptr);
    EXPECT_EQ(copied.SourceActor(), nullptr);
    EXPECT_EQ(copied.SourceBlackboard(), nullptr);
    EXPECT_TRUE(copied.Tags().empty());
}

TEST_F(EffectStatesTest, HitDataWrittenWholeIsReadFieldByFieldAndTheReverse) {
    auto* hit = platform::DataAsset::Create<PositionalEffectState>("Hit");
    auto* source = SceneObject::Create("Fist")->AddComponent<platform::BoxCollider>();
    auto* other = SceneObject::Create("Chest")->AddComponent<platform::BoxCollider>();
    // The order is source point, source collider, other collider, point, direction.
    hit->SetPositionalEffectData({{1, 2, 3}, source, other, {4, 5, 6}, {0, 0, 1}});
    EXPECT_EQ(hit->SourcePoint(), platform::Vector3(1, 2, 3));
    EXPECT_EQ(hit->SourceCollider(), source);
    EXPECT_EQ(hit->OtherCollider(), other);
    EXPECT_EQ(hit->Point(), platform::Vector3(4, 5, 6));
    EXPECT_EQ(hit->EffectDirection(), platform::Vector3(0, 0, 1));

    hit->SetSourcePoint({7, 7, 7});
    // The two colliders trade places and the vectors all change, so a setter that wrote nothing or
    // hit the wrong field would show up below.
    hit->SetSourceCollider(other);
    hit->SetOtherCollider(source);
    hit->SetPoint({8, 8, 8});
    hit->SetEffectDirection({1, 0, 0});
    const PositionalEffectData& data = hit->PositionalEffectData();
    EXPECT_EQ(data.SourcePoint, platform::Vector3(7, 7, 7));
    EXPECT_EQ(data.SourceCollider.Get(), other);
    EXPECT_EQ(data.OtherCollider.Get(), source);
    EXPECT_EQ(data.Point, platform::Vector3(8, 8, 8));
    EXPECT_EQ(data.EffectDirection, platform::Vector3(1, 0, 0));
}

TEST_F(EffectStatesTest, AnInstantEffectAnnouncesEachEntryWithAnActor) {
    auto* effect = platform::DataAsset::Create<RegisterableInstantEffect>("Spark");
    effect->CheckoutInstant(MakeActor("Hero"));  // no callback yet
    std::vector<RegisterableInstantEffect*> announced;
    // Assignment sets the one callback the effect holds; this is not a list of listeners that
    // grows.
    effect->onEffect() = RegisterableInstantEffect::EffectCallback::FromLambda(
        this, "seen", [&](RegisterableInstantEffect& seen) { announced.push_back(&seen); });
    Other other;
    effect->CheckoutInstant(&other);
    effect->CheckoutInstant(MakeActor("Hero"));
    // Of three entries only the last counts: the first came before the callback was set, and the
    // second had a main that is no actor.
    EXPECT_EQ(announced, std::vector<RegisterableInstantEffect*>{effect});
    auto clone = effect->Clone();
    EXPECT_FALSE(dynamic_cast<RegisterableInstantEffect&>(*clone).onEffect()) << "a clone has no callback";
}

}  // namespace
}  // namespace varnel
