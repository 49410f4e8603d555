#include <gtest/gtest.h>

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
    a->target = TransformOf(b);
    b->target = &c->GetTransform();
    EXPECT_EQ(a->GetFinal(), &c->GetTransform());
    EXPECT_EQ(b->GetFinal(), &c->GetTransform());
}

TEST_F(VPointerUtilTest, EndsAtSelfAndAtNothing) {
    TransformPointer* self = PointerOn("Self");
    self->target = TransformOf(self);
    EXPECT_EQ(self->GetFinal(), TransformOf(self));

    TransformPointer* a = PointerOn("A");
    TransformPointer* empty = PointerOn("Empty");
    a->target = TransformOf(empty);
    EXPECT_EQ(a->GetFinal(), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(VPointerUtilTest, LoopThroughTwoPointersIsCaught) {
    TransformPointer* a = PointerOn("A");
    TransformPointer* b = PointerOn("B");
    TransformPointer* c = PointerOn("C");
    a->target = TransformOf(b);
    b->target = TransformOf(c);
    c->target = TransformOf(b);
    EXPECT_EQ(a->GetFinal(), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{std::string(VPointerUtil::kPointerLoopError) + "B"});
}

}  // namespace
}  // namespace varnel
