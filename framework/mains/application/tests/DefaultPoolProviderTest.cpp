/*
 * Checks when the pool provider hands out pools and what it and its callers log when it can't. The
 * fixture puts the injected flag and the two pools on a global board, and Place sets a provider
 * into the scene whose fields lead there. A pool is served after the injected signal has been
 * raised and while the flag is up. Before that the static getters return null with an error line,
 * or without one outside play, and the callers add an error of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/foundation/pools/GOPoolMember.h"
#include "framework/foundation/pools/GameObjectPool.h"
#include "framework/foundation/pools/PMDefaultHandledGameObjectPool.h"
#include "framework/mains/application/DefaultPoolProvider.h"
#include "framework/states/library/EmptyState.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Template.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class DefaultPoolProviderTest : public platform::testing::WorldFixture {
  protected:
    DefaultPoolProviderTest() {
        flagKey = platform::DataAsset::Create<boolCVK>("Injected", [](boolCVK& k) { k._id = "Injected"; });
        goKey = platform::DataAsset::Create<IGameObjectPoolKeeperCVK>("GOPool",
                                                                      [](auto& k) { k._id = "GOPool"; });
        soKey = platform::DataAsset::Create<IScriptableObjectPoolCVK>("SOPool",
                                                                      [](auto& k) { k._id = "SOPool"; });
        appKey = platform::DataAsset::Create<BlackboardKey>(
            "App", [](BlackboardKey& k) { k._blackboardId = "App"; });
        signal = platform::DataAsset::Create<EventSignalContainer>("ApplicationInjected");
        // The one real pool keeper of the fixture. Tests compare the served pool with this
        // pointer.
        keeper = platform::SceneObject::Create("Keeper")->AddComponent<PMDefaultHandledGameObjectPool>();
        keeper->DefaultFactory = std::make_shared<DefaultGameObjectPoolFactory>();
        // Kept as a member so that tests can switch the flag directly, without looking it up on
        // the board.
        flag = flagKey->CreateVariable(false);
        board.InsertVariable(*flagKey, flag);
        board.InsertVariable(*goKey,
                             goKey->CreateVariable(platform::InterfaceRef<IGameObjectPoolKeeper>(keeper)));
        // The board has a variable for this pool, but the reference in it is empty; these tests
        // ask for the scriptable object pool only while the provider is not ready.
        board.InsertVariable(*soKey, soKey->CreateVariable(platform::InterfaceRef<IScriptableObjectPool>()));
        GlobalBlackboardKeeper::Add(*appKey, board);
    }

    DefaultPoolProvider* Place() {
        platform::SceneObject* object = platform::SceneObject::Create("Provider");
        // The object stays inactive while the fields are filled, so the provider first becomes
        // active with its keys and signal in place. Activated earlier, it would begin with unset
        // fields.
        object->SetActive(false);
        auto* provider = object->AddComponent<DefaultPoolProvider>();
        provider->_isApplicationInjected.Options = VariableFieldOptions::Global;
        provider->_isApplicationInjected.Key = flagKey;
        provider->_isApplicationInjected.BlackboardKey = appKey;
        provider->_applicationInjected = signal;
        provider->_soPool.Options = VariableFieldOptions::Global;
        provider->_soPool.Key = soKey;
        provider->_soPool.BlackboardKey = appKey;
        provider->_goPool.Options = VariableFieldOptions::Global;
        provider->_goPool.Key = goKey;
        provider->_goPool.BlackboardKey = appKey;
        object->SetActive(true);
        return provider;
    }

    boolCVK* flagKey;
    IGameObjectPoolKeeperCVK* goKey;
    IScriptableObjectPoolCVK* soKey;
    BlackboardKey* appKey;
    EventSignalContainer* signal;
    PMDefaultHandledGameObjectPool* keeper;
    std::shared_ptr<IVariable<bool>> flag;
    // Initialised before the constructor body runs, which is why the body can already insert
    // variables into it.
    ConfigurableBlackboard& board =
        *platform::SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
    platform::testing::LogCapture log;
};

// Two conditions are checked in turn. Until the signal has been raised the instance is not ready,
// once for each getter. Afterwards the flag is read at each request, so lowering it takes the pool
// away again with a different message.
TEST_F(DefaultPoolProviderTest, PoolsAreNoneWithTheirErrorLinesUntilTheApplicationIsInjected) {
    Place();
    EXPECT_EQ(DefaultPoolProvider::GetGOPool(), nullptr);
    EXPECT_EQ(DefaultPoolProvider::GetSOPool(), nullptr);
    // The flag goes up before the signal, so it already reads true when the provider reacts.
    flag->SetValue(true);
    signal->Raise();
    EXPECT_EQ(DefaultPoolProvider::GetGOPool(), keeper);
    flag->SetValue(false);
    EXPECT_EQ(DefaultPoolProvider::GetGOPool(), nullptr);
    // Three lines for four requests that matter here: two before the signal, none for the one that
    // succeeded, and one after the flag was lowered.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Instance not ready!, returning null",
                                                      "Instance not ready!, returning null",
                                                      "Application not injected, returning null"}));
}

TEST_F(DefaultPoolProviderTest, OutsidePlayThePoolsAreNoneWithoutALine) {
    Place();
    // Switched off after the provider was placed, so the missing pool is due to the play mode; the
    // getter then stays quiet.
    world->SetPlaying(false);
    EXPECT_EQ(DefaultPoolProvider::GetGOPool(), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

// Each failed call leaves two lines, first the provider's and then the caller's, which names the
// object. Once the application is injected the same two calls succeed without an error.
TEST_F(DefaultPoolProviderTest, CallersOfAMissingPoolSkipWithTheirOwnError) {
    Place();
    platform::Template* made = platform::Template::Create("Effect");
    // The member component goes on the template's root, the object that Retrieve is asked to
    // serve.
    made->Root()->AddComponent<GOPoolMember>();
    auto* templateState = made->Root()->AddComponent<EmptyState>();
    EXPECT_EQ(DefaultPoolProvider::Retrieve(made->Root()), nullptr);
    // A state without a main takes the global keeper, which is not there yet.
    EXPECT_EQ(templateState->GetPluggableInstance(nullptr, templateState->GOPool()), nullptr);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Instance not ready!, returning null", "No object pool to retrieve Effect from",
                  "Instance not ready!, returning null",
                  "No object pool to take an instance of the template state Effect from"}));

    flag->SetValue(true);
    signal->Raise();
    // Drops the four errors of the first half, so that the last check covers the successful calls
    // alone.
    log.Clear();
    EXPECT_NE(DefaultPoolProvider::Retrieve(made->Root()), nullptr);
    IActorState* served = templateState->GetPluggableInstance(nullptr, templateState->GOPool());
    ASSERT_NE(served, nullptr);
    // The caller must get a pooled instance and not the template state itself.
    EXPECT_NE(served, templateState);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace varnel
