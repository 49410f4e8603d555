/*
 * Checks which callbacks a persistent singleton gets depending on whether application injection
 * has happened before it wakes, while it lives or by the time it is destroyed. The state comes
 * from a bool variable on a global blackboard, and a separate signal announces the change. A small
 * service records its callbacks as strings, so the tests can compare both their kind and their
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/GlobalBlackboardKeeper.h"
#include "framework/mains/application/InjectionPersistentSingleton.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/Objects.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Records creation callbacks per instance, so that every newly placed service starts with an empty
// list, and destruction callbacks in a static list that can be read after the instance is gone.
class InjectedService
    : public platform::Cloneable<InjectedService, InjectionPersistentSingleton<InjectedService>> {
  public:
    static InjectedService* Instance() { return instance(); }
    std::vector<std::string> calls;
    // Outlives the component.
    static inline std::vector<std::string> destroyedCalls;

  protected:
    void OnInitializeInjected() override { calls.push_back("injected"); }
    void OnInitializeNonInjected() override { calls.push_back("non-injected"); }
    void OnInstanceDestroyedInjected() override { destroyedCalls.push_back("injected"); }
    void OnInstanceDestroyedNonInjected() override { destroyedCalls.push_back("non-injected"); }
};

class InjectionSingletonTest : public platform::testing::WorldFixture {
  protected:
    InjectionSingletonTest() {
        flagKey = platform::DataAsset::Create<boolCVK>("Injected", [](boolCVK& k) { k._id = "Injected"; });
        appKey = platform::DataAsset::Create<BlackboardKey>(
            "App", [](BlackboardKey& k) { k._blackboardId = "App"; });
        signal = platform::DataAsset::Create<EventSignalContainer>("ApplicationInjected");
        // The test keeps its own shared pointer to the variable it puts on the board, so a later
        // SetValue changes what a placed service reads through its key.
        flag = flagKey->CreateVariable(false);
        board.InsertVariable(*flagKey, flag);
        GlobalBlackboardKeeper::Add(*appKey, board);
        // The static list carries over from test to test within one process, so it is emptied
        // here.
        InjectedService::destroyedCalls.clear();
    }

    // A scene-placed instance, authored before it wakes.
    InjectedService* Place() {
        platform::SceneObject* object = platform::SceneObject::Create("Service");
        object->SetActive(false);
        auto* service = object->AddComponent<InjectedService>();
        service->_isApplicationInjected.Options = VariableFieldOptions::Global;
        service->_isApplicationInjected.Key = flagKey;
        service->_isApplicationInjected.BlackboardKey = appKey;
        service->_applicationInjected = signal;
        object->SetActive(true);
        return service;
    }

    boolCVK* flagKey;
    BlackboardKey* appKey;
    EventSignalContainer* signal;
    std::shared_ptr<IVariable<bool>> flag;
    ConfigurableBlackboard& board =
        *platform::SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
};

TEST_F(InjectionSingletonTest, CreatedBeforeInjectionGetsBothStepsInOrder) {
    InjectedService* service = Place();
    EXPECT_FALSE(service->IsInjected());
    // The flag changes before the signal goes out, so a listener that reads it while handling the
    // signal already finds true.
    flag->SetValue(true);
    signal->Raise();
    EXPECT_TRUE(service->IsInjected());
    // The first entry comes from waking with the flag at false, the second from the signal.
    EXPECT_EQ(service->calls, (std::vector<std::string>{"non-injected", "injected"}));
}

TEST_F(InjectionSingletonTest, CreatedAfterInjectionIsInjectedAtOnceAndNeverNonInjected) {
    // With the flag true before the service wakes, one injected call is expected without raising
    // the signal.
    flag->SetValue(true);
    InjectedService* service = Place();
    EXPECT_TRUE(service->IsInjected());
    EXPECT_EQ(service->calls, std::vector<std::string>{"injected"});
}

TEST_F(InjectionSingletonTest, DestructionUnregistersAndTellsTheInjectionState) {
    for (bool injected : {false, true}) {
        InjectedService::destroyedCalls.clear();
        // Puts the flag back to false so that both rounds place a service that starts
        // non-injected.
        flag->SetValue(false);
        InjectedService* service = Place();
        // The signal is not raised here. In the second round the flag alone turns true, and the
        // injected callback is still expected, so destruction goes by the flag's value at that
        // moment.
        flag->SetValue(injected);
        platform::DestroyImmediate(service->GetSceneObject());
        EXPECT_EQ(InjectedService::destroyedCalls,
                  std::vector<std::string>{injected ? "injected" : "non-injected"});
        // The service subscribes to a shared asset that outlives it, so its callback must be gone
        // once it is destroyed.
        EXPECT_EQ(signal->Signal()->CallbackCount(), 0);
    }
}

TEST_F(InjectionSingletonTest, WithoutTheFlagsBlackboardItStartsNonInjected) {
    // The service's key now leads to no board, although the flag variable itself still exists.
    GlobalBlackboardKeeper::Remove(*appKey);
    InjectedService* service = Place();
    EXPECT_EQ(service->calls, std::vector<std::string>{"non-injected"});
    // A missing board counts as not injected and is not reported as an error.
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace varnel
