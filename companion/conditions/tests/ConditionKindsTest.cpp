/*
 * Exercises several condition kinds and a colour listener in a live test world: thresholds on a
 * pool, sub-target lists with their stored form and copies, and a fade on instanced materials. The
 * fixture puts a manager in the world first, because a condition that starts without one throws.
 * Its helpers attach components to inactive objects and activate them afterwards, so a condition's
 * settings are in place before it starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/conditions/Conditions.h"
#include "companion/conditions/ECListeners.h"
#include "companion/conditions/EC_ConditionTarget.h"
#include "companion/conditions/GameConditionManager.h"
#include "companion/core/PoolManager.h"
#include "companion/core/PooledParticle.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/rendering/Renderer.h"
#include "platform/testing/WorldFixture.h"

namespace tavik {
namespace {

// A scene's sub-target: a share done and an object it points at.
class Share final : public IEndingConditionTarget {
  public:
    const std::function<void()>& OnComplete() const override { return onComplete; }
    void OnComplete(std::function<void()> callback) override { onComplete = std::move(callback); }
    float Percentage() const override { return done; }
    bool IsCompleted() const override { return done >= 1.0f; }
    std::string TargetTypeName() const override { return "Share"; }
    nlohmann::json Write(std::vector<platform::Ref<platform::Object>>& references) const override {
        references.emplace_back(marker.Get());
        // The index is that of the entry just appended. All targets of a list write into the same
        // references, so the first Share stores 0 and the second stores 1.
        return {{"done", done}, {"marker", references.size() - 1}};
    }
    void Read(const nlohmann::json& stored,
              const std::vector<platform::Ref<platform::Object>>& references) override {
        done = stored.value("done", 0.0f);
        // A missing index reads as 0, and at() throws when the index lies outside the list.
        marker = references.at(stored.value("marker", size_t{0})).Get();
    }

    float done = 0.0f;
    platform::Ref<platform::Object> marker;
    std::function<void()> onComplete;
};

class ConditionKindsTest : public platform::testing::WorldFixture {
  protected:
    ConditionKindsTest() {
        platform::SceneObject* object = platform::SceneObject::Create("Judge");
        object->SetActive(false);
        object->AddComponent<GameConditionManager>();
        object->SetActive(true);
    }
    template <class C>
    C* Condition(const std::function<void(C&)>& setup = {}) {
        platform::SceneObject* object = platform::SceneObject::Create("Condition");
        object->SetActive(false);
        C* condition = object->AddComponent<C>();
        // Setup runs while the object is inactive: Start reads Type, CheckCooldown and
        // AutoActivate, so values set after it would come too late for registration.
        if (setup) setup(*condition);
        object->SetActive(true);
        return condition;
    }
    // A built pool of `sparks` sparks and `smoke` smoke puffs.
    PoolManager* Pool(int sparks, int smoke) {
        auto make = [](const char* name) {
            platform::SceneObject* object = platform::SceneObject::Create(name);
            object->AddComponent<platform::ParticleSystem>()->SetPlayOnAwake(false);
            auto* particle = object->AddComponent<PooledParticle>();
            particle->poolName = name;
            object->SetActive(false);
            return particle;
        };
        platform::SceneObject* object = platform::SceneObject::Create("Pool");
        object->SetActive(false);
        auto* pool = object->AddComponent<PoolManager>();
        pool->PoolObjects = {{make("Spark"), sparks}, {make("Smoke"), smoke}};
        object->SetActive(true);
        Step();
        return pool;
    }
};

// The pool of 4 sparks and 2 smoke puffs gives initial counts of 4 and 6. One spark taken leaves 3
// and 5: the limit of 5 is met for all pools, while 3 is not below the single pool's limit of 3.
// The second spark leaves 2, which is.
TEST_F(ConditionKindsTest, SpawnablesCompareBelowForOnePoolAndAtOrBelowForAll) {
    PoolManager* pool = Pool(4, 2);
    EC_Spawnable* one = Condition<EC_Spawnable>([](EC_Spawnable& c) {
        c.SpesificPoolable = true;
        c.PoolableName = "Spark";
        c.treshHold = 3;
    });
    EC_Spawnable* all = Condition<EC_Spawnable>([](EC_Spawnable& c) { c.treshHold = 5; });
    Step();
    EXPECT_EQ(one->InitialCount(), 4);
    EXPECT_EQ(all->InitialCount(), 6);
    EXPECT_TRUE(log.Contains("initial count : 4"));
    pool->GetObject("Spark");
    EXPECT_TRUE(all->CheckEnded()) << "5 idle, at the threshold";
    EXPECT_FALSE(one->CheckEnded()) << "3 idle, not below 3";
    // One of the 4 sparks is out, a quarter of the initial count.
    EXPECT_FLOAT_EQ(one->GetPercentage(), 0.25f);
    pool->GetObject("Spark");
    EXPECT_TRUE(one->CheckEnded());
}

TEST_F(ConditionKindsTest, TargetsCompleteTogetherAndSurviveTheirStoredFormAndCopies) {
    // The kind must be registered before a stored form is read, since targets are made again by
    // type name and an unknown one is left out. Both the restore and the copy below depend on
    // this.
    EndingConditionTargets::Register<Share>("Share");
    auto* marker = platform::DataAsset::Create<GameEvent>("Marker");
    EC_ConditionTarget* target = Condition<EC_ConditionTarget>([&](EC_ConditionTarget& c) {
        for (float done : {1.0f, 0.5f}) {
            auto share = std::make_unique<Share>();
            share->done = done;
            share->marker = marker;
            c.Conditions.items.push_back(std::move(share));
        }
    });
    EXPECT_FALSE(target->CheckEnded());
    // The mean of the two shares: (1.0 + 0.5) / 2.
    EXPECT_FLOAT_EQ(target->GetPercentage(), 0.75f);

    target->OnBeforeSerialize();
    // Both shares point at the same marker, yet there are two references, as each Write appends
    // its own without looking for an equal one.
    EXPECT_EQ(target->myList.size(), 2u);
    // Equal positions show that the first "type" key in the text is the one with the value
    // "Share", written with no space after the colon.
    EXPECT_EQ(target->myString.find("\"type\":\"Share\""), target->myString.find("\"type\""));
    // Emptied so that whatever is found after the restore must have come from myString and myList.
    target->Conditions.items.clear();
    target->OnAfterDeserialize();
    ASSERT_EQ(target->Conditions.items.size(), 2u);
    // The second item is checked because its 0.5 differs from the default of 0, and its place
    // shows that the order was kept.
    auto* restored = dynamic_cast<Share*>(target->Conditions.items[1].get());
    ASSERT_NE(restored, nullptr);
    EXPECT_FLOAT_EQ(restored->done, 0.5f);
    EXPECT_EQ(restored->marker.Get(), marker);

    platform::SceneObject* copy = platform::Instantiate(target->GetSceneObject());
    auto* copied = copy->GetComponent<EC_ConditionTarget>();
    ASSERT_EQ(copied->Conditions.items.size(), 2u);
    EXPECT_NE(copied->Conditions.items[0].get(), target->Conditions.items[0].get())
        << "the copy owns its own";
    // The copy constructor of EndingCondition passes on the authored fields but not IsCompleted,
    // SelfActive or the listeners, so a copy begins open.
    EXPECT_FALSE(copied->IsCompleted);

    // An empty list passes its test yet reports no progress, so a percentage of 0 does not prove
    // that a condition is still open.
    EC_ConditionTarget* empty = Condition<EC_ConditionTarget>();
    EXPECT_TRUE(empty->CheckEnded());
    EXPECT_FLOAT_EQ(empty->GetPercentage(), 0.0f);
}

TEST_F(ConditionKindsTest, TheColourListenerFadesInstanceCopiesOfSharedMaterials) {
    auto* material = platform::DataAsset::Create<platform::Material>("Wall");
    material->SetColor("_MainColor", platform::Color(1, 0, 0, 1));
    std::vector<platform::Ref<platform::Renderer>> renderers;
    // Two renderers share the material so that the count below tells the cases apart: one instance
    // per material gives 1, one per renderer would give 2.
    for (int i = 0; i < 2; ++i) {
        auto* renderer = platform::SceneObject::Create("Wall")->AddComponent<platform::MeshRenderer>();
        renderer->materials = {material};
        renderers.emplace_back(renderer);
    }
    platform::SceneObject* object = platform::SceneObject::Create("Paint");
    object->SetActive(false);
    auto* listener = object->AddComponent<ECListener_ChangeMatColor>();
    listener->Renderers = renderers;
    listener->LerpSpeed = 6.0f;
    listener->LerpTime = 0.5f;
    object->SetActive(true);
    Step();
    ASSERT_EQ(listener->Materials().size(), 1u) << "one instance per shared material";
    platform::Material* instance = listener->Materials()[0].Get();
    EXPECT_EQ(instance->Name(), "Wall_Instance");
    EXPECT_EQ(renderers[0]->materials[0].Get(), instance);
    EXPECT_EQ(renderers[1]->materials[0].Get(), instance);

    // The first step runs at once with the last frame's time (1/60 s): a tenth of the way; then 0.6 of
    // what is left.
    listener->OnTotalCompleted();
    Step(1, 0.1f);
    const platform::Color after = instance->GetColor("_MainColor");
    // With a speed of 6 the steps cover 6 / 60 = 0.1 and 6 * 0.1 = 0.6 of the remaining way. Red
    // falls from 1 to 0.9 and then to 0.9 * 0.4 = 0.36; green rises to 1 - 0.36 = 0.64.
    EXPECT_NEAR(after.r, 0.36f, 1e-4f);
    EXPECT_NEAR(after.g, 0.64f, 1e-4f);
    // Ten more frames of 0.1 s outlast the LerpTime of 0.5 s. The fade must have gone on in the
    // instance and left the shared material as it was.
    Step(10, 0.1f);
    EXPECT_EQ(material->GetColor("_MainColor"), platform::Color(1, 0, 0, 1)) << "the shared one stays";
    EXPECT_LT(instance->GetColor("_MainColor").r, after.r);
}

}  // namespace
}  // namespace tavik
