#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/InterfaceCast.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Template.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

struct IA {
    virtual ~IA() = default;
    int a = 1;
};
struct IB {
    virtual ~IB() = default;
    int b = 2;
};
struct Root {
    virtual ~Root() = default;
    int r = 3;
};

struct Single : Root {};
struct Multiple : Root, IA, IB {};
// One shared root through two sides, each side bringing its own interface.
struct Left : virtual Root, IA {};
struct Right : virtual Root, IB {};
struct Joined : Left, Right {};
// IA reached through two paths: no single IA to answer.
struct LeftA : Root, IA {};
struct RightA : IB, IA {};
struct TwiceA : LeftA, RightA {};
// IA reached only through a private base: not publicly an IA.
struct Hidden : Root, private IA {};
template <int N>
struct Numbered : Root, IA {};

// InterfaceCast answers as dynamic_cast does, when it first meets the type and from its table after,
// also for a second object of the type at another address.
template <class T, class U>
void ExpectAsDynamicCast(U* first, U* second, bool found, const std::string& shape) {
    for (U* object : {first, first, second}) {
        T* expected = dynamic_cast<T*>(object);
        EXPECT_EQ(expected != nullptr, found) << shape;
        EXPECT_EQ(InterfaceCast<T>(object), expected) << shape;
        EXPECT_EQ(InterfaceCast<const T>(static_cast<const U*>(object)), expected) << shape;
    }
}

template <class Object>
struct Pair {
    Object first, second;
};

TEST(InterfaceCastTest, AnswersAsDynamicCastForEveryInheritanceShape) {
    Pair<Single> single;
    Pair<Multiple> multiple;
    Pair<Joined> joined;
    Pair<TwiceA> twice;
    Pair<Hidden> hidden;
    Pair<Numbered<1>> one;
    Pair<Numbered<2>> two;
    struct Case {
        std::string shape;
        std::function<void(const std::string&)> check;
    };
    const std::vector<Case> cases = {
        {"single: down to the class",
         [&](auto& s) { ExpectAsDynamicCast<Single, Root>(&single.first, &single.second, true, s); }},
        {"single: not a T",
         [&](auto& s) { ExpectAsDynamicCast<IA, Root>(&single.first, &single.second, false, s); }},
        {"multiple: across to the second base",
         [&](auto& s) { ExpectAsDynamicCast<IA, Root>(&multiple.first, &multiple.second, true, s); }},
        {"multiple: across from one interface to another",
         [&](auto& s) { ExpectAsDynamicCast<IB, IA>(&multiple.first, &multiple.second, true, s); }},
        {"multiple: down from an interface",
         [&](auto& s) { ExpectAsDynamicCast<Multiple, IB>(&multiple.first, &multiple.second, true, s); }},
        {"virtual: from the shared root to each side's interface",
         [&](auto& s) {
             ExpectAsDynamicCast<IA, Root>(&joined.first, &joined.second, true, s);
             ExpectAsDynamicCast<IB, Root>(&joined.first, &joined.second, true, s);
         }},
        {"virtual: from one side's interface to the other's",
         [&](auto& s) { ExpectAsDynamicCast<IB, IA>(&joined.first, &joined.second, true, s); }},
        {"virtual: down from the shared root",
         [&](auto& s) { ExpectAsDynamicCast<Joined, Root>(&joined.first, &joined.second, true, s); }},
        {"two paths: ambiguous from the root",
         [&](auto& s) { ExpectAsDynamicCast<IA, Root>(&twice.first, &twice.second, false, s); }},
        {"two paths: ambiguous from a sibling interface too",
         [&](auto& s) { ExpectAsDynamicCast<IA, IB>(&twice.first, &twice.second, false, s); }},
        {"two paths: down to the whole",
         [&](auto& s) { ExpectAsDynamicCast<TwiceA, Root>(&twice.first, &twice.second, true, s); }},
        {"private base: not a T",
         [&](auto& s) { ExpectAsDynamicCast<IA, Root>(&hidden.first, &hidden.second, false, s); }},
        {"template copies: each its own type",
         [&](auto& s) {
             ExpectAsDynamicCast<IA, Root>(&one.first, &one.second, true, s);
             ExpectAsDynamicCast<Numbered<2>, Root>(&one.first, &one.second, false, s);
             ExpectAsDynamicCast<Numbered<2>, Root>(&two.first, &two.second, true, s);
             ExpectAsDynamicCast<Numbered<1>, IA>(&two.first, &two.second, false, s);
         }},
    };
    for (const Case& c : cases) c.check(c.shape);
}

TEST(InterfaceCastTest, TheSameSubobjectFromEachPathFindsItsOwnTarget) {
    TwiceA object;
    // The IA under LeftA and the one under RightA are two subobjects of one type: each asks for
    // the object as a whole, which is unambiguous.
    IA* viaLeft = static_cast<LeftA*>(&object);
    IA* viaRight = static_cast<RightA*>(&object);
    ASSERT_NE(viaLeft, viaRight);
    for (IA* path : {viaLeft, viaRight, viaLeft}) {
        EXPECT_EQ(InterfaceCast<TwiceA>(path), &object);
        EXPECT_EQ(InterfaceCast<IB>(path), dynamic_cast<IB*>(path));
        EXPECT_EQ(InterfaceCast<LeftA>(path), dynamic_cast<LeftA*>(path));
    }
}

TEST(InterfaceCastTest, NullAndUpcastsNeedNoTable) {
    Root* none = nullptr;
    EXPECT_EQ(InterfaceCast<IA>(none), nullptr);
    Multiple object;
    EXPECT_EQ(InterfaceCast<IB>(&object), static_cast<IB*>(&object));
    EXPECT_EQ(InterfaceCast<Root>(&object), static_cast<Root*>(&object));
}

// While a base is built or taken down the object is only that base, for dynamic_cast and so for
// the cast: a complete object of the same class met before must not lend it its answer.
std::vector<std::string> seen;
template <class Base>
struct Watcher : Base {
    Watcher() { Record("built"); }
    ~Watcher() override { Record("taken down"); }
    void Record(const char* when) {
        Root* self = this;
        const bool same = InterfaceCast<IA>(self) == dynamic_cast<IA*>(self);
        seen.push_back(std::string(when) + (same ? " same" : " differs") +
                       (InterfaceCast<IA>(self) ? " IA" : " none"));
    }
};
struct Watched : Watcher<Root>, IA {};
// The same under a shared root, whose building uses tables of its own.
struct SharedRoot : virtual Root {};
struct VirtualWatched : Watcher<SharedRoot>, IA {};

TEST(InterfaceCastTest, AnObjectBeingBuiltOrTakenDownIsOnlyItsBase) {
    Watched complete;
    Root* asRoot = &complete;
    ASSERT_EQ(InterfaceCast<IA>(asRoot), static_cast<IA*>(&complete));
    VirtualWatched virtualComplete;
    asRoot = &virtualComplete;
    ASSERT_EQ(InterfaceCast<IA>(asRoot), static_cast<IA*>(&virtualComplete));
    seen.clear();
    { Watched another; }
    { VirtualWatched another; }
    EXPECT_EQ(seen, (std::vector<std::string>{"built same none", "taken down same none", "built same none",
                                              "taken down same none"}));
    // And the complete objects still answer IA after.
    EXPECT_EQ(InterfaceCast<IA>(static_cast<Root*>(&complete)), static_cast<IA*>(&complete));
}

class Marked : public Cloneable<Marked>, public IA {};

class InterfaceCastWorldTest : public testing::WorldFixture {};

TEST_F(InterfaceCastWorldTest, ACopyOfATemplateAndADestroyedComponentAnswerAsTheOriginal) {
    Template* prefab = Template::Create("P");
    Component* original = prefab->Root()->AddComponent<Marked>();
    EXPECT_EQ(InterfaceCast<IA>(original), dynamic_cast<IA*>(original));
    SceneObject* copy = Instantiate(prefab);
    Component* copied = copy->GetComponent<Marked>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, original);
    EXPECT_EQ(InterfaceCast<IA>(copied), dynamic_cast<IA*>(copied));
    EXPECT_EQ(InterfaceCast<IB>(copied), nullptr);
    // Destroyed while playing, its memory lives on to the end of the frame and it is still a Marked.
    Destroy(copy);
    EXPECT_EQ(InterfaceCast<IA>(copied), dynamic_cast<IA*>(copied));
    Step();
}

}  // namespace
}  // namespace platform
