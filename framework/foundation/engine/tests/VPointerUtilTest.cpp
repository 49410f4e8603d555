/*
 * Checks how VPointerUtil::GetFinalPointed follows chains of scene objects that point at one
 * another's transforms. The tests build objects in the fixture's world, link them through target
 * and ask a pointer for its end. The result is the last transform reached, or null when a chain
 * stops at an empty pointer or circles through several of them. The fixture's log then shows
 * whether a loop was reported and which object it names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/foundation/engine/VPointerUtil.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"
#include "platform/objects/Transform.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

// Points at the transform of another object.
class TransformPointer : public platform::Cloneable<TransformPointer>,
                         public IReferencePointer<platform::Transform> {
  public:
    platform::Transform* Pointed() override { return target.Get(); }
    platform::Transform* GetFinal() override { return VPointerUtil::GetFinalPointed(this); }
    platform::Ref<platform::Transform> target;
};

class VPointerUtilTest : public platform::testing::WorldFixture {
  protected:
    TransformPointer* PointerOn(const char* name) {
        auto* object = platform::SceneObject::Create(name);
        return object->AddComponent<TransformPointer>();
    }
    static platform::Transform* TransformOf(TransformPointer* pointer) { return pointer->GetTransform(); }
};

TEST_F(VPointerUtilTest, WalksToTheLastPointedObject) {
    TransformPointer* a = PointerOn("A");
    TransformPointer* b = PointerOn("B");
    auto* c = platform::SceneObject::Create("C");
    // A leads to B and B to C, which carries no pointer, so C's transform ends the walk from
    // either link.
    a->target = TransformOf(b);
    b->target = &c->GetTransform();
    EXPECT_EQ(a->GetFinal(), &c->GetTransform());
    EXPECT_EQ(b->GetFinal(), &c->GetTransform());
}

TEST_F(VPointerUtilTest, EndsAtSelfAndAtNothing) {
    TransformPointer* self = PointerOn("Self");
    // A pointer aimed at its own object counts as an end, not as a loop.
    self->target = TransformOf(self);
    EXPECT_EQ(self->GetFinal(), TransformOf(self));

    TransformPointer* a = PointerOn("A");
    TransformPointer* empty = PointerOn("Empty");
    // Empty has no target, so the walk arrives at nothing: null without a log entry, unlike the
    // null of a loop.
    a->target = TransformOf(empty);
    EXPECT_EQ(a->GetFinal(), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(VPointerUtilTest, LoopThroughTwoPointersIsCaught) {
    TransformPointer* a = PointerOn("A");
    TransformPointer* b = PointerOn("B");
    TransformPointer* c = PointerOn("C");
    // A stands outside the circle of B and C, so comparing only with the starting link would not
    // find it. The error names B, the first object reached twice.
    a->target = TransformOf(b);
    b->target = TransformOf(c);
    c->target = TransformOf(b);
    EXPECT_EQ(a->GetFinal(), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{std::string(VPointerUtil::kPointerLoopError) + "B"});
}

// Chains longer than the links remembered on the stack: the end is still reached, and a loop back
// to an early or a late link is still caught at the link it returns to.
TEST_F(VPointerUtilTest, LongChainsEndOrLoopAsShortOnesDo) {
    struct Case {
        int links;
        int loopTo;  // -1: the last link points at a plain object
    };
    // Links are named from P0 upward, so Case{9, 7} makes P8 point back at P7 and the error must
    // end in P7.
    for (const Case& c : {Case{12, -1}, Case{12, 2}, Case{12, 10}, Case{9, 7}, Case{10, 8}}) {
        // The cases share one fixture, so an error left by an earlier loop would fail the next
        // comparison.
        log.Clear();
        std::vector<TransformPointer*> chain;
        for (int i = 0; i < c.links; ++i) chain.push_back(PointerOn(("P" + std::to_string(i)).c_str()));
        for (int i = 0; i + 1 < c.links; ++i) chain[i]->target = TransformOf(chain[i + 1]);
        auto* end = platform::SceneObject::Create("End");
        chain.back()->target = c.loopTo < 0 ? &end->GetTransform() : TransformOf(chain[c.loopTo]);
        const std::string label = std::to_string(c.links) + " links, loop to " + std::to_string(c.loopTo);
        if (c.loopTo < 0) {
            EXPECT_EQ(chain.front()->GetFinal(), &end->GetTransform()) << label;
            EXPECT_TRUE(log.Entries().empty()) << label;
        } else {
            EXPECT_EQ(chain.front()->GetFinal(), nullptr) << label;
            EXPECT_EQ(log.Errors(), std::vector<std::string>{std::string(VPointerUtil::kPointerLoopError) +
                                                             "P" + std::to_string(c.loopTo)})
                << label;
        }
    }
}

}  // namespace
}  // namespace varnel
