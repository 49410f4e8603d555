/*
 * Checks transform hierarchies and what parenting and activation do to components and their
 * routines. Each test builds a few objects in the fixture's world, changes them, and compares
 * poses, callback counts, running routines or logged errors. Poses use round numbers, so expected
 * values can be worked out by hand; routine tests rely on Ticker, whose count shows how often its
 * routine ran.
 */
#include <gtest/gtest.h>

#include "platform/objects/Objects.h"
#include "platform/objects/Transform.h"
#include "platform/routines/Routine.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class HierarchyTest : public testing::WorldFixture {};

// Compares each axis within 1e-4, since poses pass through float rotations and rarely come out
// exact. A failure does not end the test, so all three axes are reported.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(HierarchyTest, WorldPoseFollowsParentPositionRotationAndScale) {
    Transform& parent = SceneObject::Create("parent")->GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = SceneObject::Create("child", &parent)->GetTransform();
    child.SetLocalPosition({0, 0, 1});

    // The child's local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0,
    // 0), then moved by 10 to x = 12.
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), Vector3::right);
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(child.TransformPoint({0, 0, 1}), {14, 0, 0});
    ExpectNear(child.InverseTransformPoint({14, 0, 0}), {0, 0, 1});
    // The direction keeps length 1 while the vector on the next line takes the scale and gets
    // length 2.
    ExpectNear(child.TransformDirection(Vector3::forward), Vector3::right);
    ExpectNear(child.TransformVector(Vector3::forward), {2, 0, 0});
    ExpectNear(child.InverseTransformDirection(Vector3::right), Vector3::forward);
    ExpectNear(child.InverseTransformVector({2, 0, 0}), Vector3::forward);
    ExpectNear(child.LocalToWorldMatrix().GetPosition(), {12, 0, 0});

    parent.SetPosition({0, 0, 0});  // the cached world matrix of the child follows
    ExpectNear(child.Position(), {2, 0, 0});
    // With the parent at the origin, undoing its turn leaves y alone and undoing its scale halves
    // it: 5 becomes 2.5.
    child.SetPosition({0, 5, 0});
    ExpectNear(child.LocalPosition(), {0, 2.5f, 0});
}

TEST_F(HierarchyTest, SetParentKeepsWorldPoseOrLocalValues) {
    Transform& parent = SceneObject::Create("parent")->GetTransform();
    parent.SetPosition({5, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});

    Transform& kept = SceneObject::Create("kept")->GetTransform();
    kept.SetPosition({1, 2, 3});
    // The default keeps the world pose, so the local values must absorb the parent: a world scale
    // of 1 under a parent scale of 2 needs a local 0.5.
    kept.SetParent(&parent);
    ExpectNear(kept.Position(), {1, 2, 3});
    ExpectNear(kept.Forward(), Vector3::forward);
    ExpectNear(kept.LossyScale(), {1, 1, 1});
    ExpectNear(kept.LocalScale(), {0.5f, 0.5f, 0.5f});

    Transform& local = SceneObject::Create("local")->GetTransform();
    local.SetPosition({1, 0, 0});
    // Keeping the local values makes the object jump: (1, 0, 0) doubles to (2, 0, 0), turns to (0,
    // 0, -2) and is moved to (5, 0, -2).
    local.SetParent(&parent, false);
    ExpectNear(local.LocalPosition(), {1, 0, 0});
    ExpectNear(local.Position(), {5, 0, -2});

    local.SetParent(nullptr);
    ExpectNear(local.Position(), {5, 0, -2});
    EXPECT_EQ(local.Parent(), nullptr);
    EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(HierarchyTest, ChildrenByIndexSiblingOrderFindAndRoot) {
    Transform& root = SceneObject::Create("root")->GetTransform();
    Transform& a = SceneObject::Create("a", &root)->GetTransform();
    Transform& b = SceneObject::Create("b", &root)->GetTransform();
    Transform& c = SceneObject::Create("c", &root)->GetTransform();
    Transform& deep = SceneObject::Create("deep", &b)->GetTransform();
    // Switched off so that the path lookup below also proves inactive children are found.
    deep.GetSceneObject()->SetActive(false);

    EXPECT_EQ(root.ChildCount(), 3);
    EXPECT_EQ(root.GetChild(1), &b);
    EXPECT_THROW(root.GetChild(3), ArgumentOutOfRangeError);
    EXPECT_THROW(root.GetChild(-1), ArgumentOutOfRangeError);
    EXPECT_EQ(root.Find("b/deep"), &deep);
    EXPECT_EQ(root.Find("deep"), nullptr) << "direct children only";
    EXPECT_EQ(deep.Root(), &root);
    EXPECT_TRUE(deep.IsChildOf(&root));
    EXPECT_FALSE(root.IsChildOf(&deep));

    // The order a, b, c becomes c, a, b, which pushes a to index 1; moving c last restores the
    // first order.
    c.SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0), &c);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    c.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(2), &c);
}

TEST_F(HierarchyTest, SetParentRefusesCycles) {
    Transform& parent = SceneObject::Create("parent")->GetTransform();
    Transform& child = SceneObject::Create("child", &parent)->GetTransform();
    // The refused call is logged, not thrown, and leaves the hierarchy as it was. Comparing the
    // whole error list also proves there is just one message.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{"Cannot make parent a child of itself or of one of its descendants"}));
}

TEST_F(HierarchyTest, ReparentingUnderInactiveParentDisablesAndBack) {
    struct Watch : Behaviour {
        int enables = 0, disables = 0;
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    SceneObject* off = SceneObject::Create("off");
    off->SetActive(false);
    SceneObject* object = SceneObject::Create("o");
    auto* watch = object->AddComponent<Watch>();
    object->GetTransform().SetParent(&off->GetTransform());
    EXPECT_FALSE(object->ActiveInHierarchy());
    // No frame is stepped in this test, so the callbacks must arrive within the SetParent calls
    // themselves.
    EXPECT_EQ(watch->disables, 1);
    object->GetTransform().SetParent(nullptr);
    // One enable comes from adding the component to an active object, the second from leaving the
    // inactive parent.
    EXPECT_EQ(watch->enables, 2);
}

// Counts its routine's resumes; one frame per resume.
class Ticker : public Behaviour {
  public:
    int ticks = 0;
    Routine Tick() {
        for (;;) {
            // Counted before the wait, so starting the routine gives 1 and each resumed frame adds
            // one. The loop has no exit; the routine ends by being stopped.
            ++ticks;
            co_await NextFrame();
        }
    }
};

TEST_F(HierarchyTest, RoutinesStopOnDeactivationAndDestructionButNotOnDisable) {
    SceneObject* object = SceneObject::Create("o");
    auto* ticker = object->AddComponent<Ticker>();
    RoutineHandle handle = ticker->StartRoutine(ticker->Tick());
    EXPECT_EQ(ticker->ticks, 1) << "the first stretch runs at once";
    ticker->SetEnabled(false);
    Step(2);
    // One from the start plus two frames: a disabled component's routine goes on.
    EXPECT_EQ(ticker->ticks, 3);
    EXPECT_TRUE(world->Routines().IsRunning(handle));

    object->SetActive(false);
    EXPECT_FALSE(world->Routines().IsRunning(handle));
    Step(2);
    EXPECT_EQ(ticker->ticks, 3);

    object->SetActive(true);
    ticker->StartRoutine(ticker->Tick());
    // A count of 1 shows that reactivating the object did not bring back the routine stopped
    // earlier.
    EXPECT_EQ(world->Routines().Count(), 1u);
    DestroyImmediate(object);
    EXPECT_EQ(world->Routines().Count(), 0u);
}

TEST_F(HierarchyTest, StartingRoutineOnInactiveObjectLogsAndReturnsEmptyHandle) {
    SceneObject* object = SceneObject::Create("o");
    auto* ticker = object->AddComponent<Ticker>();
    object->SetActive(false);
    // Tick() builds the routine without running its body, which is why a refused start leaves
    // ticks at 0.
    RoutineHandle handle = ticker->StartRoutine(ticker->Tick());
    EXPECT_FALSE(handle);
    EXPECT_EQ(ticker->ticks, 0);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"A routine cannot start because the object 'o' is inactive"}));
}

TEST_F(HierarchyTest, StopRoutineByHandleRoutineOrAll) {
    auto* ticker = SceneObject::Create("o")->AddComponent<Ticker>();
    RoutineHandle first = ticker->StartRoutine(ticker->Tick());
    // Kept in a variable so that the routine object itself, not a handle, can name what to stop.
    Routine second = ticker->Tick();
    ticker->StartRoutine(second);
    ticker->StopRoutine(first);
    // The count covers the whole world, and this ticker owns every routine in it, so 1 means the
    // second survived the first one's stop.
    EXPECT_EQ(world->Routines().Count(), 1u);
    ticker->StopRoutine(second);
    EXPECT_EQ(world->Routines().Count(), 0u);
    // Two calls of Tick give two independent routines on one owner, and StopAllRoutines must end
    // both.
    ticker->StartRoutine(ticker->Tick());
    ticker->StartRoutine(ticker->Tick());
    ticker->StopAllRoutines();
    EXPECT_EQ(world->Routines().Count(), 0u);
}

}  // namespace
}  // namespace platform
