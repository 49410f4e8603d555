/*
 * Checks how scenes are loaded, unloaded, made and switched, by comparing recorded callbacks and
 * scene events with exact expected lists. Builders registered by name fill a scene when it is
 * loaded, and listeners on the scene manager add to the event list. The first fixture covers plain
 * loads, asynchronous operations and refusals. The second hooks the objects' wake, disable and
 * destroy, so that a load or a new scene can be asked for in the middle of another load, and then
 * checks what waited and in which order it ran. Both fixtures end the world before their own lists
 * go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/objects/Objects.h"
#include "platform/objects/tests/Recorder.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

using testing::Recorder;
using Journal = std::vector<std::string>;

class SceneTest : public testing::WorldFixture {
  protected:
    SceneTest() {
        // Menu is registered before Level, and a test expects its build index to be 0, so keep
        // this order.
        SceneManager::Register("Menu", [this](Scene&) {
            SceneObject::Create("MenuRoot")->AddComponent<Recorder>(&journal, "menu");
        });
        SceneManager::Register("Level", [this](Scene&) {
            SceneObject* root = SceneObject::Create("LevelRoot");
            root->AddComponent<Recorder>(&journal, "level");
            // The child carries no recorder, so loading Level adds entries for its root alone.
            SceneObject::Create("Child", &root->GetTransform());
        });
        // The listener is known by the pair of this and a number, the same pair that Remove takes,
        // so each listener of one event needs its own number.
        scenes().sceneLoaded().Add(
            this, 1, [this](Scene& scene, LoadSceneMode) { events.push_back("loaded " + scene.Name()); });
        scenes().sceneUnloaded().Add(this, 2,
                                     [this](Scene& scene) { events.push_back("unloaded " + scene.Name()); });
    }
    // The base class holds the world, and base members are destroyed after the members here.
    // Without this reset, objects still alive would write OnDisable and OnDestroy into a journal
    // that no longer exists.
    ~SceneTest() override { world.reset(); }
    SceneManager& scenes() { return world->Scenes(); }

    Journal journal;
    Journal events;
};

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    Scene* menu = scenes().LoadScene("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(scenes().GetActiveScene(), menu);
    EXPECT_EQ(menu->BuildIndex(), 0);
    EXPECT_TRUE(menu->IsLoaded());
    // No frame has been stepped yet, so Start and Update are missing: the load itself only wakes
    // and enables.
    EXPECT_EQ(journal, (Journal{"menu.Awake", "menu.OnEnable"}));
    SceneObject* kept = SceneObject::Create("Kept");
    DontDestroyOnLoad(kept);
    EXPECT_EQ(kept->GetScene(), &scenes().PersistentScene());
    // The reference reads as false once its scene is destroyed, so the later check never has to
    // follow the raw menu pointer, which dangles by then.
    Ref<Scene> menuRef(menu);
    journal.clear();

    Scene* level = scenes().LoadScene("Level");
    // The old scene is fully taken down before the new one wakes; the two sets of calls must not
    // mix.
    EXPECT_EQ(journal, (Journal{"menu.OnDisable", "menu.OnDestroy", "level.Awake", "level.OnEnable"}));
    EXPECT_FALSE(menuRef);
    // The persistent scene holds Kept at this point but is not counted.
    EXPECT_EQ(scenes().SceneCount(), 1);
    EXPECT_EQ(scenes().GetActiveScene(), level);
    EXPECT_EQ(SceneObject::Find("Kept"), kept);
    EXPECT_EQ(SceneObject::Find("LevelRoot/Child")->GetScene(), level);
    // This list was not cleared after the first load, so it starts with the Untitled scene that
    // the Menu load replaced. Each replacement reports the unload before the load.
    EXPECT_EQ(events, (Journal{"unloaded Untitled", "loaded Menu", "unloaded Menu", "loaded Level"}));
}

TEST_F(SceneTest, AsyncAdditiveLoadCompletesOnALaterFrame) {
    auto operation = scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    int completions = 0;
    operation->completed().Add(this, 3, [&](AsyncOperation& done) {
        ++completions;
        EXPECT_TRUE(done.IsDone());
    });
    // Asking for the load changes nothing by itself: until a frame is stepped the progress is 0
    // and the scene cannot be found by name.
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 0.0f);
    EXPECT_EQ(scenes().GetSceneByName("Level"), nullptr);
    Step();
    // One step both loads the scene and runs it, so Start, Update and LateUpdate follow the wake
    // at once. The root's entries stand alone here because no other object has a recorder.
    EXPECT_EQ(journal,
              (Journal{"level.Awake", "level.OnEnable", "level.Start", "level.Update", "level.LateUpdate"}))
        << "the scene loads at the start of the frame and runs in it";
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    Scene* level = scenes().GetSceneByName("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(operation->GetScene(), level);
    EXPECT_EQ(scenes().SceneCount(), 2);
    EXPECT_EQ(scenes().GetActiveScene()->Name(), "Untitled") << "additive loads leave the active scene";
    // New objects go into the active scene, so making Level active is what sends the next created
    // object there.
    EXPECT_TRUE(scenes().SetActiveScene(level));
    EXPECT_EQ(SceneObject::Create("New")->GetScene(), level);

    // Level is the active scene when it is unloaded, so the manager has to fall back on the scene
    // that is left, Untitled.
    auto unload = scenes().UnloadSceneAsync("Level");
    ASSERT_TRUE(unload);
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_EQ(scenes().GetSceneByName("Level"), nullptr);
    EXPECT_EQ(scenes().GetActiveScene()->Name(), "Untitled");
    EXPECT_EQ(events.back(), "unloaded Level");
}

TEST_F(SceneTest, AnOperationOverThreeFramesRisesInEvenSharesAndCompletesInTheThird) {
    // The setting counts for loads and unloads alike; the unload below takes three frames too.
    scenes().SetOperationFrames(3);
    auto operation = scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
    ASSERT_TRUE(operation);
    std::vector<float> progress;
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        progress.push_back(operation->Progress());
        // The frame index starts at 0, so index 2 is the third step and the only one after which
        // the operation may be done.
        EXPECT_EQ(operation->IsDone(), frame == 2);
    }
    // The vectors compare floats exactly, so progress must come out as the same values as these
    // divisions: a sum of rounded thirds could differ in the last bit and fail.
    EXPECT_EQ(progress, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
    EXPECT_NE(scenes().GetSceneByName("Level"), nullptr);
    auto unload = scenes().UnloadSceneAsync("Level");
    // Two of the three frames leave the unload open; the single step after them finishes it.
    Step(2);
    EXPECT_FALSE(unload->IsDone());
    Step();
    EXPECT_TRUE(unload->IsDone());
}

TEST_F(SceneTest, TheAfterFirstLoadEntryRunsOnceWithTheFirstScenesObjectsAwake) {
    Journal seen;
    // The entry looks for the root and reads the first journal line, which shows that the objects
    // were not only built but already awake when it ran.
    SceneManager::RegisterAfterFirstSceneLoad("probe", [&] {
        seen.push_back(SceneObject::Find("MenuRoot") ? "menu awake" : "no menu");
        seen.push_back(journal.empty() ? "nothing woke" : journal.front());
    });
    EXPECT_TRUE(seen.empty()) << "registering runs nothing";
    scenes().LoadScene("Menu");
    // This second load must not run the entry again: another run would add two more lines to the
    // two expected.
    scenes().LoadScene("Level", LoadSceneMode::Additive);
    EXPECT_EQ(seen, (Journal{"menu awake", "menu.Awake"}));
}

// Makes an object from its wake, as a spawner placed in a scene does.
class Spawner : public Cloneable<Spawner> {
  public:
    // No scene is named here, so the object lands wherever new objects go at that moment, which is
    // what the test below reads back.
    void Awake() override { SceneObject::Create("Spawned"); }
};

// An object made while a loaded scene wakes goes where new objects go then: into the scene a single
// load makes active, which is the only scene by then, or into the active scene beside an additive one.
TEST_F(SceneTest, AnObjectMadeWhileALoadedSceneWakesGoesIntoTheSceneThatWillBeActive) {
    SceneManager::Register("Spawning",
                           [](Scene&) { SceneObject::Create("SpawnerRoot")->AddComponent<Spawner>(); });
    for (LoadSceneMode mode : {LoadSceneMode::Single, LoadSceneMode::Additive}) {
        SCOPED_TRACE(mode == LoadSceneMode::Single ? "single" : "additive");
        // Loading Menu singly resets each pass. On the second pass it removes the Spawning scene
        // together with the object spawned into it, so the lookup by name cannot find the earlier
        // one.
        scenes().LoadScene("Menu");
        Scene* spawning = scenes().LoadScene("Spawning", mode);
        ASSERT_NE(spawning, nullptr);
        SceneObject* spawned = SceneObject::Find("Spawned");
        ASSERT_NE(spawned, nullptr);
        // In single mode the spawned object belongs to the new scene although that scene is still
        // waking; in additive mode Menu stays active and receives it.
        EXPECT_EQ(spawned->GetScene(),
                  mode == LoadSceneMode::Single ? spawning : scenes().GetSceneByName("Menu"));
        EXPECT_EQ(scenes().GetActiveScene()->Name(), mode == LoadSceneMode::Single ? "Spawning" : "Menu");
    }
}

TEST_F(SceneTest, LoadErrors) {
    EXPECT_EQ(scenes().LoadScene("Nowhere"), nullptr);
    EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
    // Untitled is the only loaded scene, and the last one may not be unloaded, so no operation is
    // returned.
    EXPECT_EQ(scenes().UnloadSceneAsync(scenes().GetActiveScene()), nullptr);
    EXPECT_FALSE(scenes().SetActiveScene(&scenes().PersistentScene()));
    // Four calls are refused but three errors are expected: turning down the persistent scene as
    // active scene is told by the return value alone.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Scene 'Nowhere' cannot be loaded: no scene of that name is registered",
                                "Scene 'Nowhere' cannot be loaded: no scene of that name is registered",
                                "The last loaded scene cannot be unloaded: Untitled"}));
}

TEST_F(SceneTest, OnlyRootObjectsMoveToThePersistentScene) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", &parent->GetTransform());
    // A refused object stays in the scene it was in, and the refusal is logged as a warning, not
    // as an error.
    DontDestroyOnLoad(child);
    EXPECT_EQ(child->GetScene(), scenes().GetActiveScene());
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"Only root objects can be kept across scene loads: child"}));
}

// Runs what a test gives it when its object wakes, is switched off or is destroyed.
class SceneHook : public Cloneable<SceneHook> {
  public:
    void Awake() override {
        // Calling an empty std::function throws, and tests set only the hooks they need, so each
        // callback checks first.
        if (onAwake) onAwake();
    }
    void OnDisable() override {
        if (onDisable) onDisable();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
    std::function<void()> onAwake;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;
};

// Where a load is asked from while another load or unload is under way.
enum class From { ObjectAwake, ObjectDisable, ObjectDestroy, SceneUnloaded, ActiveSceneChanged, SceneLoaded };

// Three scenes of one hooked root each; the first is loaded, and a hook heard from the scene the
// test names asks for the loads the test lists, once.
class SceneRequestTest : public testing::WorldFixture {
  protected:
    struct Request {
        const char* name;
        LoadSceneMode mode;
    };

    SceneRequestTest() {
        // The builders run long after this loop has ended, so each takes its own copy of the name,
        // and the hooks copy it again.
        for (std::string name : {"First", "Second", "Third"}) {
            SceneManager::Register(name, [this, name](Scene&) {
                // The hooks are set after the component is added. The wake cases therefore rely on
                // Awake running once the builder has returned, not inside AddComponent.
                auto* hook = SceneObject::Create(name + "Root")->AddComponent<SceneHook>();
                hook->onAwake = [this, name] { Heard(From::ObjectAwake, name); };
                hook->onDisable = [this, name] { Heard(From::ObjectDisable, name); };
                hook->onDestroy = [this, name] { Heard(From::ObjectDestroy, name); };
            });
        }
        scenes().sceneLoaded().Add(this, 1, [this](Scene& scene, LoadSceneMode) {
            events.push_back("loaded " + scene.Name());
            Heard(From::SceneLoaded, scene.Name());
        });
        scenes().sceneUnloaded().Add(this, 2, [this](Scene& scene) {
            events.push_back("unloaded " + scene.Name());
            Heard(From::SceneUnloaded, scene.Name());
        });
        scenes().activeSceneChanged().Add(this, 3, [this](Scene* previous, Scene*) {
            // The previous scene may be null: a single load first reports a change to no scene and
            // then one from no scene to the new one. Going by the scene being left ties the
            // request to the first of the two.
            if (previous) Heard(From::ActiveSceneChanged, previous->Name());
        });
        // The listeners are already attached, so this load fills the event list, which is cleared
        // before a test starts. No request is set yet, so the hooks ask for nothing.
        scenes().LoadScene("First");
        events.clear();
    }
    // Destroying the objects still runs their hooks, which read the request fields below, so the
    // world must end while those fields exist.
    ~SceneRequestTest() override { world.reset(); }
    SceneManager& scenes() { return world->Scenes(); }

    // Sets up one list of requests, replacing the last; it is used up the first time the given
    // hook is heard for the given scene.
    void Ask(From from, std::string scene, std::vector<Request> requests) {
        _from = from;
        _scene = std::move(scene);
        _requests = std::move(requests);
    }

    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        // Names come out in the manager's own order, which the tests compare too; the persistent
        // scene is not among them.
        for (int i = 0; i < scenes().SceneCount(); ++i) names.push_back(scenes().GetSceneAt(i)->Name());
        return names;
    }

    Journal events;
    // Per request, whether the load answered with its scene at once.
    std::vector<bool> answered;

  private:
    void Heard(From from, const std::string& scene) {
        if (from != _from || scene != _scene || _requests.empty()) return;
        // The list is emptied before the first request runs, because a load can come back into
        // this function through its own hooks and would otherwise ask for the same loads again.
        // The loop walks the list that exchange returned.
        for (const Request& request : std::exchange(_requests, {}))
            answered.push_back(scenes().LoadScene(request.name, request.mode) != nullptr);
    }

    From _from = From::SceneLoaded;
    std::string _scene;
    std::vector<Request> _requests;
};

// A load asked while a single load unloads the scenes it replaces, or while a load wakes its
// scene's objects, waits until that load is complete: the scene is whole before it goes.
TEST_F(SceneRequestTest, ALoadAskedWhileASingleLoadUnloadsOrWakesWaitsForItAndTheOneAskedLastStands) {
    enum class Outer { Load, LoadAdditive, LoadAsync, UnloadAsync, Queued };
    constexpr auto kSingle = LoadSceneMode::Single;
    constexpr auto kAdditive = LoadSceneMode::Additive;
    struct Case {
        const char* name;
        // Second is loaded singly, additively, or behind a load of Third asked from First's destroy;
        // or (UnloadAsync) Second is added and then First unloaded.
        Outer outer;
        From from;
        const char* scene;
        std::vector<Request> requests;
        std::vector<bool> answered;
        Journal loaded;  // the loaded scenes afterwards, the first one active
        Journal events;
    };
    // Shared by the cases where Third replaces Second: First goes, Second still arrives
    // completely, and only then is it unloaded for Third.
    const Journal replaced{"unloaded First", "loaded Second", "unloaded Second", "loaded Third"};
    // Waiting loads run in the order asked, and none is skipped because a later one will replace
    // it. With Third and then First asked from First's destroy, both answer false, Second
    // completes, Third replaces it, and First replaces Third, giving six events. An asynchronous
    // unload does not hold loads back: in the last case the answer is true, with Third loaded at
    // once.
    const std::vector<Case> cases{
        {"an object's destroy",
         Outer::Load,
         From::ObjectDestroy,
         "First",
         {{"Third", kSingle}},
         {false},
         {"Third"},
         replaced},
        {"an object's disable",
         Outer::Load,
         From::ObjectDisable,
         "First",
         {{"Third", kSingle}},
         {false},
         {"Third"},
         replaced},
        {"the unloaded scene's listener",
         Outer::Load,
         From::SceneUnloaded,
         "First",
         {{"Third", kSingle}},
         {false},
         {"Third"},
         replaced},
        {"an active scene listener",
         Outer::Load,
         From::ActiveSceneChanged,
         "First",
         {{"Third", kSingle}},
         {false},
         {"Third"},
         replaced},
        {"an object's destroy, during an asynchronous load",
         Outer::LoadAsync,
         From::ObjectDestroy,
         "First",
         {{"Third", kSingle}},
         {false},
         {"Third"},
         replaced},
        {"an additive load from an object's destroy",
         Outer::Load,
         From::ObjectDestroy,
         "First",
         {{"Third", kAdditive}},
         {false},
         {"Second", "Third"},
         {"unloaded First", "loaded Second", "loaded Third"}},
        {"two single loads, the later stands",
         Outer::Load,
         From::ObjectDestroy,
         "First",
         {{"Third", kSingle}, {"First", kSingle}},
         {false, false},
         {"First"},
         {"unloaded First", "loaded Second", "unloaded Second", "loaded Third", "unloaded Third",
          "loaded First"}},
        {"a single then an additive load",
         Outer::Load,
         From::ObjectDestroy,
         "First",
         {{"Third", kSingle}, {"Second", kAdditive}},
         {false, false},
         {"Third", "Second"},
         {"unloaded First", "loaded Second", "unloaded Second", "loaded Third", "loaded Second"}},
        // Once the new scene stands, a load asked runs at once.
        {"the new scene's loaded listener",
         Outer::Load,
         From::SceneLoaded,
         "Second",
         {{"Third", kSingle}},
         {true},
         {"Third"},
         replaced},
        {"the new scene's object as it wakes",
         Outer::Load,
         From::ObjectAwake,
         "Second",
         {{"Third", kSingle}},
         {false},
         {"Third"},
         replaced},
        {"the new scene's object as it wakes, during an asynchronous load",
         Outer::LoadAsync,
         From::ObjectAwake,
         "Second",
         {{"Third", kSingle}},
         {false},
         {"Third"},
         replaced},
        {"the new scene's object as it wakes, the load having waited behind another",
         Outer::Queued,
         From::ObjectAwake,
         "Second",
         {{"First", kSingle}},
         {false},
         {"First"},
         {"unloaded First", "loaded Third", "unloaded Third", "loaded Second", "unloaded Second",
          "loaded First"}},
        {"two single loads as the new scene's object wakes, the later stands",
         Outer::Load,
         From::ObjectAwake,
         "Second",
         {{"Third", kSingle}, {"First", kSingle}},
         {false, false},
         {"First"},
         {"unloaded First", "loaded Second", "unloaded Second", "loaded Third", "unloaded Third",
          "loaded First"}},
        {"an additive load as an added scene's object wakes",
         Outer::LoadAdditive,
         From::ObjectAwake,
         "Second",
         {{"Third", kAdditive}},
         {false},
         {"First", "Second", "Third"},
         {"loaded Second", "loaded Third"}},
        {"an object's destroy, during an asynchronous unload",
         Outer::UnloadAsync,
         From::ObjectDestroy,
         "First",
         {{"Third", kSingle}},
         {true},
         {"Third"},
         {"loaded Second", "unloaded First", "unloaded Second", "loaded Third"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one world, and the one before leaves its scenes behind. The request is
        // set only after this reset, since the reset destroys objects too and could use it up.
        scenes().LoadScene("First");
        events.clear();
        answered.clear();
        Ask(c.from, c.scene, c.requests);
        switch (c.outer) {
            case Outer::Load:
                scenes().LoadScene("Second");
                break;
            case Outer::LoadAdditive:
                scenes().LoadScene("Second", kAdditive);
                break;
            case Outer::LoadAsync:
                // The returned operation is not kept; the step alone carries the load out.
                scenes().LoadSceneAsync("Second");
                Step();
                break;
            case Outer::Queued:
                // Replaces the fixture's hook on this object, so that Second is asked for while
                // Third is loading and has to wait. The request under test then comes from
                // Second's wake, inside a load that itself came from the queue.
                SceneObject::Find("FirstRoot")->GetComponent<SceneHook>()->onDestroy = [this] {
                    scenes().LoadScene("Second");
                };
                scenes().LoadScene("Third");
                break;
            case Outer::UnloadAsync:
                // First can be unloaded only with another scene beside it, so Second is added
                // before.
                scenes().LoadScene("Second", kAdditive);
                scenes().UnloadSceneAsync("First");
                Step();
                break;
        }
        EXPECT_EQ(answered, c.answered);
        EXPECT_EQ(Loaded(), c.loaded);
        EXPECT_EQ(scenes().GetActiveScene(), scenes().GetSceneByName(c.loaded.front()));
        EXPECT_EQ(scenes().GetActiveScene()->Name(), c.loaded.front()) << "a scene that is loaded";
        // Finding the roots shows that the scenes left standing still have their objects, not just
        // their names.
        for (const std::string& name : c.loaded) EXPECT_NE(SceneObject::Find(name + "Root"), nullptr) << name;
        EXPECT_EQ(events, c.events);
        // Loads run at once again afterwards.
        EXPECT_NE(scenes().LoadScene("Second", kAdditive), nullptr);
    }
    EXPECT_TRUE(log.Errors().empty());
}

// A scene made while a single load unloads the scenes it replaces joins once that load is
// complete, as a load asked then would: it stands beside the new scene, behind it, and the
// scenes made never become active on the way.
TEST_F(SceneRequestTest, ASceneMadeWhileASingleLoadUnloadsJoinsOnceTheLoadIsComplete) {
    struct Case {
        const char* name;
        const char* made;
        bool twice;  // the same object's destroy makes a second scene
        Journal loaded;
    };
    for (const Case& c : {Case{"a new name", "Extra", false, {"Second", "Extra"}},
                          Case{"the name of the scene going", "First", false, {"Second", "First"}},
                          Case{"two scenes", "Extra", true, {"Second", "Extra", "Extra2"}}}) {
        SCOPED_TRACE(c.name);
        scenes().LoadScene("First");
        events.clear();
        Journal active;
        // Attached after First is loaded, so it records only the changes made by loading Second.
        scenes().activeSceneChanged().Add(
            this, 9, [&](Scene*, Scene* now) { active.push_back(now ? now->Name() : "none"); });
        Ref<Scene> made;
        // Starts as true so that the check below fails if the hook never runs.
        bool loadedWhenMade = true;
        SceneObject::Find("FirstRoot")->GetComponent<SceneHook>()->onDestroy = [&] {
            made = scenes().CreateScene(c.made);
            loadedWhenMade = made && made->IsLoaded();
            if (c.twice) scenes().CreateScene("Extra2");
        };
        scenes().LoadScene("Second");
        ASSERT_TRUE(made);
        EXPECT_FALSE(loadedWhenMade) << "it waits for the load";
        EXPECT_TRUE(made->IsLoaded());
        EXPECT_EQ(Loaded(), c.loaded);
        EXPECT_EQ(scenes().GetActiveScene(), scenes().GetSceneByName("Second"));
        // First the old scene gives way to none, then Second takes over. A made scene turning
        // active in between, even briefly, would add an entry.
        EXPECT_EQ(active, (Journal{"none", "Second"}));
        // Made scenes are reported as loaded too, after the new scene and in the order they were
        // made.
        Journal expected{"unloaded First", "loaded Second", std::string("loaded ") + c.made};
        if (c.twice) expected.push_back("loaded Extra2");
        EXPECT_EQ(events, expected);
        // The listener refers to a list that ends with this pass, so it must be removed before the
        // next pass loads a scene.
        scenes().activeSceneChanged().Remove(this, 9);
        // A scene made once the load is done is made at once.
        Scene* later = scenes().CreateScene(std::string("Later") + c.name);
        ASSERT_NE(later, nullptr);
        EXPECT_TRUE(later->IsLoaded());
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SceneRequestTest, ASceneMadeWhileTheWorldEndsNeverJoinsAndReadsAsDestroyed) {
    Ref<Scene> made;
    SceneObject::Find("FirstRoot")->GetComponent<SceneHook>()->onDestroy = [&] {
        made = scenes().CreateScene("Extra");
    };
    // Quitting destroys First's objects, which runs the hook. The world object itself stays until
    // the fixture ends, so the manager can still be asked afterwards.
    world->Quit();
    EXPECT_FALSE(made);
    EXPECT_EQ(scenes().GetSceneByName("Extra"), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SceneRequestTest, ALoadThatFailsGivesUpWhatWaitedBehindItAndLaterLoadsRunAtOnce) {
    Ask(From::ObjectDestroy, "First", {{"Third", LoadSceneMode::Single}});
    // Throws only for Second, so it may stay attached while Third is loaded later.
    scenes().sceneLoaded().Add(this, 4, [](Scene& scene, LoadSceneMode) {
        if (scene.Name() == "Second") throw std::runtime_error("listener failed");
    });
    // The order is: First's destroy asks for Third, which has to wait; Second arrives; the
    // listener throws out of LoadScene, and the waiting Third is dropped.
    EXPECT_THROW(scenes().LoadScene("Second"), std::runtime_error);
    EXPECT_EQ(answered, std::vector<bool>{false});
    EXPECT_EQ(scenes().GetSceneByName("Third"), nullptr);
    EXPECT_NE(scenes().LoadScene("Third"), nullptr);
    // Second was left over from the failed load, and the single load of Third replaces it like any
    // other scene.
    EXPECT_EQ(Loaded(), Journal{"Third"});
}

TEST_F(SceneRequestTest, AWorldThatQuitsLoadsNothingItsGoingObjectsAskFor) {
    Ask(From::ObjectDestroy, "First", {{"Second", LoadSceneMode::Single}});
    world->Quit();
    // Here false does not mean that the load is waiting: nothing of Second exists after the world
    // has quit.
    EXPECT_EQ(answered, std::vector<bool>{false});
    EXPECT_EQ(scenes().GetSceneByName("Second"), nullptr);
    EXPECT_EQ(SceneObject::Find("SecondRoot"), nullptr);
    EXPECT_EQ(SceneObject::Find("FirstRoot"), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace platform
