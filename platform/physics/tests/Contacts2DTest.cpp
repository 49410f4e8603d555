#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Objects.h"
#include "platform/objects/SceneObject.h"
#include "platform/objects/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

class Listener2D : public Cloneable<Listener2D>, public IContactHandler2D {
  public:
    void OnTriggerEnter2D(Collider2D& other) override { Note("trigger enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("trigger stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("trigger exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("collision enter", *c.collider);
        last = c;
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("collision stay", *c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("collision exit", *c.collider); }

    Journal* journal = nullptr;
    Collision2D last;

  private:
    void Note(const char* kind, const Collider2D& other) {
        journal->push_back(GetSceneObject()->Name() + " " + kind + " " + other.GetSceneObject()->Name());
    }
};

class Contacts2DTest : public testing::WorldFixture {
  protected:
    template <class Shape>
    Shape* Make(const char* name, Vector3 position, bool trigger = false) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* shape = object->AddComponent<Shape>();
        shape->isTrigger = trigger;
        object->AddComponent<Listener2D>()->journal = &journal;
        return shape;
    }
    void FixedSteps(int count) { Step(count, 0.02f); }

    Journal journal;
};

TEST_F(Contacts2DTest, APairReportsEnterStaysAndExitOnEachSide) {
    Make<BoxCollider2D>("Zone", {0, 0, 0}, true);
    CircleCollider2D* ball = Make<CircleCollider2D>("Ball", {3, 0, 0});
    FixedSteps(1);
    EXPECT_TRUE(journal.empty());
    ball->GetTransform()->SetPosition({0.9f, 0, 0});
    FixedSteps(2);
    ball->GetTransform()->SetPosition({3, 0, 0});
    FixedSteps(1);
    EXPECT_EQ(journal,
              (Journal{"Zone trigger enter Ball", "Ball trigger enter Zone", "Zone trigger stay Ball",
                       "Ball trigger stay Zone", "Zone trigger exit Ball", "Ball trigger exit Zone"}));
}

TEST_F(Contacts2DTest, SolidPairsReportCollisionsWithTheOtherSide) {
    Make<CircleCollider2D>("A", {0, 0, 0});
    Make<CircleCollider2D>("B", {0.8f, 0, 0});
    Make<BoxCollider2D>("Far", {0, 5, 0});
    FixedSteps(1);
    EXPECT_EQ(journal, (Journal{"A collision enter B", "B collision enter A"}));
}

TEST_F(Contacts2DTest, ADisabledColliderEndsItsContactsWithoutAnExit) {
    Make<BoxCollider2D>("Zone", {0, 0, 0}, true);
    CircleCollider2D* ball = Make<CircleCollider2D>("Ball", {0, 0, 0});
    FixedSteps(1);
    journal.clear();
    ball->SetEnabled(false);
    FixedSteps(1);
    EXPECT_TRUE(journal.empty());
    ball->SetEnabled(true);
    FixedSteps(1);
    EXPECT_EQ(journal, (Journal{"Zone trigger enter Ball", "Ball trigger enter Zone"})) << "it meets again";
}

}  // namespace
}  // namespace platform
