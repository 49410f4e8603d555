/*
 * Checks the two singleton kinds against a test world. Persistent ones are created on first read,
 * from a setup row or as a new object, and share process-wide flags across types; scene-placed
 * ones exist only where a test adds them and register through Initialize. The test classes count
 * their hook calls per instance, which shows the branch taken and whether a hook ran twice. Order
 * matters throughout: setup tables must be registered before the first read, because each type
 * loads them once.
 */
#include <gtest/gtest.h>

#include "framework/foundation/singletons/NonPersistentSingleton.h"
#include "framework/foundation/singletons/PersistentSingleton.h"
#include "platform/io/Resources.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class Service : public platform::Cloneable<Service, PersistentSingleton<Service>> {
  public:
    static Service* Instance() { return instance(); }
    int normal = 0;
    int requirement = 0;
    int destroyed = 0;

  protected:
    void OnAfterNormalInitialize() override { ++normal; }
    void OnAfterRequirementInitialize() override { ++requirement; }
    void OnInstanceDestroyed() override { ++destroyed; }
};

// A second type with its own instance but the same shared flags as Service, used to show what one
// type's creation does to another.
class OtherService : public platform::Cloneable<OtherService, PersistentSingleton<OtherService>> {
  public:
    static OtherService* Instance() { return instance(); }
    int normal = 0;
    int requirement = 0;

  protected:
    void OnAfterNormalInitialize() override { ++normal; }
    void OnAfterRequirementInitialize() override { ++requirement; }
};

class PersistentSingletonTest : public platform::testing::WorldFixture {
  protected:
    SingletonSetup* Table(const std::string& path, std::vector<SingletonInfo> rows) {
        // The path doubles as the asset's name, which is the name the replacement message prints.
        auto* table = platform::DataAsset::Create<SingletonSetup>(path);
        table->Infos = std::move(rows);
        platform::Resources::Register(path, table);
        return table;
    }
};

TEST_F(PersistentSingletonTest, TheFirstReadCreatesOneNamedRootKeptAcrossSceneLoads) {
    Service* service = Service::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(Service::Instance(), service);
    EXPECT_EQ(service->GetSceneObject()->Name(), "[Service]");
    EXPECT_TRUE(service->GetSceneObject()->GetScene()->IsPersistent());
    // Create sets the requirement flag before it adds the component, so the wake already takes the
    // requirement branch.
    EXPECT_EQ(service->requirement, 1);
    EXPECT_TRUE(PersistentSingletonBase::IsInitialized());
    EXPECT_TRUE(PersistentSingletonBase::CreatedByRequirement());
}

TEST_F(PersistentSingletonTest, AnInstanceInTheSceneIsAdoptedAndLaterDuplicatesDestroyThemselves) {
    platform::SceneObject* placed = platform::SceneObject::Create("Placed");
    // Waking happens inside AddComponent and registers the component, so the later read finds it
    // and creates nothing.
    Service* first = placed->AddComponent<Service>();
    EXPECT_EQ(first->normal, 1);  // nothing was created on demand yet
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(placed->Name(), "[Service]");

    platform::SceneObject* second = platform::SceneObject::Create("Second");
    // The reference turns empty when the object is destroyed, which the raw pointer cannot show.
    platform::Ref<platform::SceneObject> secondRef = second;
    // The duplicate destroys its own object while waking, so AddComponent has no component left to
    // return.
    EXPECT_EQ(second->AddComponent<Service>(), nullptr);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Service::Instance(), first);
}

TEST_F(PersistentSingletonTest, AfterAnyCreationOnDemandEveryLaterWakeTakesTheRequirementBranch) {
    Service::Instance();
    // The requirement flag is shared by all types and stays set after Service is created, so a
    // component placed by hand also counts as required.
    OtherService* placed = platform::SceneObject::Create("Placed")->AddComponent<OtherService>();
    EXPECT_EQ(placed->requirement, 1);
    EXPECT_EQ(placed->normal, 0);
}

TEST_F(PersistentSingletonTest, APrefabRowMakesTheInstanceACopyOfItsTemplate) {
    auto* made = platform::Template::Create("Service Template");
    made->Root()->AddComponent<Service>();
    made->Root()->AddComponent<OtherService>();
    // The row is looked up by the class name without its namespace, so "Service" must match
    // exactly.
    Table("SingletonSetup", {{"Service", SingletonInstanceType::Prefab, made}});
    Service* service = Service::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->GetSceneObject()->Name(), "[OtherService]");  // the last component's wake names it
    // A new object would carry Service alone; finding OtherService shows that the template was
    // copied.
    EXPECT_NE(service->GetSceneObject()->GetComponent<OtherService>(), nullptr);
}

TEST_F(PersistentSingletonTest, TheRowLoadedLastWinsAndEachReplacementIsLogged) {
    auto* made = platform::Template::Create("Service Template");
    made->Root()->AddComponent<Service>();
    Table("SingletonSetup/A", {{"Service", SingletonInstanceType::Prefab, made}});
    // Both tables load under "SingletonSetup". B's row replaces A's for the same type, so the kind
    // becomes Component and the template in A goes unused.
    Table("SingletonSetup/B", {{"Service", SingletonInstanceType::Component, nullptr}});
    Service* service = Service::Instance();
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{
                  "Singleton info of type = Service was already existing but replacing with one in "
                  "SingletonSetup/B"}));
    EXPECT_EQ(service->GetSceneObject()->ComponentCount(),
              2u);  // transform and the service: no template copy
}

TEST_F(PersistentSingletonTest, WhileQuittingNothingIsCreatedExceptOnExplicitRequest) {
    Service::Instance();
    world->Quit();
    EXPECT_TRUE(PersistentSingletonBase::IsQuiting());
    // The ordinary read checks for quitting before it creates, so it gives null.
    EXPECT_EQ(OtherService::Instance(), nullptr);
    EXPECT_EQ(platform::FindObjectOfType<OtherService>(), nullptr);
    platform::World next;
    next.MakeCurrent();
    // CreateIfNotExists skips the quitting check that the ordinary read makes.
    EXPECT_NE(OtherService::CreateIfNotExists(), nullptr);
}

TEST_F(PersistentSingletonTest, AnExplicitlyDestroyedInstanceIsReplacedOnTheNextRead) {
    Service* first = Service::Instance();
    platform::DestroyImmediate(first->GetSceneObject());
    // The stored reference reads as empty once its object is destroyed, so this read creates
    // again.
    Service* second = Service::Instance();
    ASSERT_NE(second, nullptr);
    // The destroy hook counts on the instance that was destroyed, so its replacement starts at 0.
    EXPECT_EQ(second->destroyed, 0);
}

TEST(SingletonInfoTest, TextFormNamesTypeKindAndTemplate) {
    EXPECT_EQ((SingletonInfo{"Service", SingletonInstanceType::Component, nullptr}).ToString(),
              "(Service,Component,)");
}

class SceneService : public platform::Cloneable<SceneService, NonPersistentSingleton<SceneService>> {
  public:
    int initialized = 0;
    int validDestroyed = 0;

  protected:
    void OnInitialize() override { ++initialized; }
    void OnValidDestroy() override { ++validDestroyed; }
};

class NonPersistentSingletonTest : public platform::testing::WorldFixture {};

TEST_F(NonPersistentSingletonTest, NeverCreatedOnDemandAndRegisteredByItsFirstInitialize) {
    EXPECT_EQ(SceneService::Instance(), nullptr);
    auto* placed = platform::SceneObject::Create("Controller")->AddComponent<SceneService>();
    // Both options are off by default, so adding the component registers nothing until Initialize
    // is called.
    EXPECT_FALSE(SceneService::IsInstanceReady());
    placed->Initialize();
    // The second call finds this same component registered, so it is no duplicate, and the
    // initialised flag keeps the count at 1.
    placed->Initialize();
    EXPECT_EQ(SceneService::Instance(), placed);
    EXPECT_EQ(placed->initialized, 1);
}

TEST_F(NonPersistentSingletonTest, ADuplicateWarnsAndRemovesOnlyItsComponentAtTheEndOfTheFrame) {
    auto* first = platform::SceneObject::Create("First")->AddComponent<SceneService>();
    first->Initialize();
    platform::SceneObject* other = platform::SceneObject::Create("Other");
    platform::Ref<SceneService> duplicate = other->AddComponent<SceneService>();
    duplicate->Initialize();
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"There is two of the same type of PersistentSingleton<T> "
                                        "derives. This is not allowed. Removing this."}));
    // Initialize does not return early for a duplicate: it schedules the removal and still runs
    // OnInitialize.
    EXPECT_EQ(duplicate->initialized, 1);
    // Removal waits for the end of the frame, so the component is still alive here and gone after
    // Step.
    ASSERT_TRUE(duplicate);
    Step();
    EXPECT_FALSE(duplicate);
    // Only the transform remains: the component is removed, not its object.
    EXPECT_EQ(other->ComponentCount(), 1u);
    EXPECT_EQ(SceneService::Instance(), first);
}

TEST_F(NonPersistentSingletonTest, InitialiseOptionsWakeTheSingleton) {
    struct Case {
        bool asap;
        bool onEnable;
        int initialized;
    };
    for (Case c : {Case{true, false, 1}, Case{false, true, 1}, Case{false, false, 0}}) {
        platform::SceneObject* object = platform::SceneObject::Create("Controller");
        // Adding the component to an inactive object lets both options be set before activation
        // wakes it.
        object->SetActive(false);
        auto* service = object->AddComponent<SceneService>();
        service->SetInitializeASAP(c.asap);
        service->SetInitializeOnEnable(c.onEnable);
        object->SetActive(true);
        // Runs a frame so that Start gets its turn too; the count must stay at 1, since Start
        // skips an initialised component.
        Step();
        EXPECT_EQ(service->initialized, c.initialized) << c.asap << c.onEnable;
        // Without this the next case would meet a live registered instance and be treated as a
        // duplicate.
        platform::DestroyImmediate(object);
        EXPECT_FALSE(SceneService::IsInstanceReady());
    }
}

TEST_F(NonPersistentSingletonTest, ANewSceneInstanceReplacesADestroyedOne) {
    platform::SceneObject* object = platform::SceneObject::Create("Controller");
    object->AddComponent<SceneService>()->Initialize();
    platform::DestroyImmediate(object);
    EXPECT_FALSE(SceneService::IsInstanceReady());
    auto* next = platform::SceneObject::Create("Next")->AddComponent<SceneService>();
    // The destroyed instance no longer counts as registered, so this one takes its place without a
    // duplicate warning.
    next->Initialize();
    EXPECT_EQ(SceneService::Instance(), next);
    EXPECT_TRUE(log.Warnings().empty());
}

}  // namespace
}  // namespace varnel
