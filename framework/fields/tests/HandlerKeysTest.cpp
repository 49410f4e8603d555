/*
 * Tests how contribution handlers get into blackboards through keys and an overrider component. A
 * key makes a variable that holds a shared pointer to a handler, and the overrider installs its
 * InitialValue under that key when a board is initialized or when ApplyOverrides is called. The
 * tests turn on identity: one overrider shares a single handler among boards, while instantiating
 * a template gives the copy a handler of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/fields/FieldKeys.h"
#include "framework/fields/contributions/FloatContributionHandlerVBO.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

using platform::SceneObject;

// A configurable blackboard whose overriders sit on its own object.
class OverriddenBoard : public platform::Cloneable<OverriddenBoard, ConfigurableBlackboard> {
  public:
    void Awake() override {
        // Set before the base Awake runs, so that whatever it does with the location already finds
        // this object's own transform.
        _overriderLocation = GetTransform();
        ConfigurableBlackboard::Awake();
    }
};

template <class TKey>
TKey* MakeKey(const std::string& id) {
    return platform::DataAsset::Create<TKey>(id, [&](TKey& key) { key._id = id; });
}

class HandlerKeysTest : public platform::testing::WorldFixture {
  protected:
    std::shared_ptr<FloatContributionHandler> HandlerIn(IVariableBlackboard& board) {
        // Get's result is dereferenced unchecked, so the board must already hold handlerKey; the
        // handler inside may still be null.
        return handlerKey->Get(board)->Value();
    }
    FloatContributionHandlerVBO* Overrider(SceneObject* on) {
        auto* overrider = on->AddComponent<FloatContributionHandlerVBO>();
        overrider->_contribution.Key = handlerKey;
        // Overriders made in one test share the fixture's one handler, so a test can compare
        // pointers with `handler` to see whether it was passed on or copied.
        overrider->_contribution.InitialValue = handler;
        return overrider;
    }

    FloatContributionHandlerCVK* handlerKey = MakeKey<FloatContributionHandlerCVK>("Speed handler");
    std::shared_ptr<FloatContributionHandler> handler = std::make_shared<FloatContributionHandler>();
};

TEST_F(HandlerKeysTest, KeysMakeVariablesHoldingNoHandlerUntilOneIsSet) {
    auto* vectorKey = MakeKey<Vector3ContributionHandlerCVK>("Push handler");
    EXPECT_EQ(handlerKey->CreateVariable()->Value(), nullptr);
    EXPECT_EQ(vectorKey->CreateVariable()->Value(), nullptr);
    auto vectorHandler = std::make_shared<Vector3ContributionHandler>();
    EXPECT_EQ(vectorKey->CreateVariable(vectorHandler)->Value(), vectorHandler);
}

TEST_F(HandlerKeysTest, OneOverriderInstallsItsOneHandlerIntoEveryBlackboard) {
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    FloatContributionHandlerVBO* overrider = Overrider(first);
    auto* a = first->AddComponent<OverriddenBoard>();
    a->InitializeStandard();
    auto* b = second->AddComponent<OverriddenBoard>();
    b->InitializeStandard();
    // Second carries no overrider, so its board gets the handler only from this explicit call,
    // whereas First's board picks it up from its own object during initialization.
    overrider->ApplyOverrides(*b);
    EXPECT_EQ(HandlerIn(*a), handler);
    EXPECT_EQ(HandlerIn(*b), handler);
    // A part filed through one blackboard's handler is seen through the other's.
    HandlerIn(*a)->SetContribution("Boost", 2.0f);
    EXPECT_EQ(HandlerIn(*b)->GetContribution("Boost"), 2.0f);
}

TEST_F(HandlerKeysTest, AnInstantiatedOverriderInstallsAHandlerOfItsOwn) {
    // Filed before the template is instantiated, so the copy has something to carry over: its
    // handler is a different object that still reports 2 for Boost.
    handler->SetContribution("Boost", 2.0f);
    auto* asset = platform::DataAsset::Create<platform::Template>("Entity");
    FloatContributionHandlerVBO* authored = Overrider(asset->Root());
    SceneObject* copy = platform::Instantiate(asset);
    auto* installed = copy->GetComponent<FloatContributionHandlerVBO>();
    ASSERT_NE(installed, nullptr);
    const std::shared_ptr<FloatContributionHandler>& own = installed->_contribution.InitialValue;
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, authored->_contribution.InitialValue);
    EXPECT_EQ(own->GetContribution("Boost"), 2.0f);
    // The copied handler starts attached to no variable, while the key stays the very same asset;
    // a copied key would no longer match handlerKey.
    EXPECT_EQ(own->Variable, nullptr);
    EXPECT_EQ(installed->_contribution.Key.Get(), handlerKey);
}

}  // namespace
}  // namespace varnel
