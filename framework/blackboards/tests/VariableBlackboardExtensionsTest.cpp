/*
 * Checks TryGet and TrySet, which look up a typed variable on a blackboard and answer with a bool
 * where a miss is no error. A key can be known because the blackboard holds it or because one of
 * its finders supplies the variable, and both routes are covered along with the ways to miss. The
 * fixture creates the keys, the board and a finder; a test must set up the finder and add it to
 * the board before it plays any part.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/blackboards/VariableBlackboardExtensions.h"
#include "framework/blackboards/VariableFinder.h"
#include "framework/blackboards/tests/OneKeyFinder.h"
#include "framework/variables/CustomVariableKey.h"
#include "platform/objects/DataAsset.h"
#include "platform/objects/SceneObject.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

namespace Extensions = VariableBlackboardExtensions;

using testing::OneKeyFinder;

class VariableBlackboardExtensionsTest : public platform::testing::WorldFixture {
  protected:
    template <class T>
    static CustomVariableKey<T>* Key(const std::string& id) {
        return platform::DataAsset::Create<CustomVariableKey<T>>(
            id, [&](CustomVariableKey<T>& k) { k._id = id; });
    }

    // These initialisers run after the WorldFixture base is constructed, so the fixture's world is
    // set up before the assets and objects are created.
    CustomVariableKey<int>* health = Key<int>("Health");
    CustomVariableKey<int>* armor = Key<int>("Armor");
    CustomVariableKey<int>* found = Key<int>("Found");
    ConfigurableBlackboard& board =
        *platform::SceneObject::Create("Board")->AddComponent<ConfigurableBlackboard>();
    OneKeyFinder& finder = *platform::SceneObject::Create("Finder")->AddComponent<OneKeyFinder>();
};

TEST_F(VariableBlackboardExtensionsTest, TryGetAndTrySetByHowTheBlackboardKnowsTheKey) {
    auto held = health->CreateVariable(1);
    board.InsertVariable(*health, held);
    // A key held with a variable of another value type.
    board.InsertVariable(*armor, Key<float>("ArmorF")->CreateVariable(2.0f));
    // This variable is never inserted into the board; only the finder leads to it. The local
    // shared pointers also keep the raw pointers in the case table valid.
    auto elsewhere = found->CreateVariable(3);
    finder.key = found;
    finder.variable = elsewhere;
    board._variableFinders.push_back(&finder);

    // A null expected pointer means that both TryGet and TrySet must answer false for that key.
    struct Case {
        const CustomVariableKey<int>* key;
        IVariable<int>* expected;
    };
    const Case cases[] = {
        {health, held.get()},
        {found, elsewhere.get()},
        {armor, nullptr},
        {Key<int>("Missing"), nullptr},
    };
    // The output pointer starts out non-null in every case, so a miss passes only if TryGet
    // overwrites it with null.
    auto stale = health->CreateVariable(0);
    for (const Case& c : cases) {
        IVariable<int>* variable = stale.get();
        EXPECT_EQ(Extensions::TryGet(board, *c.key, variable), c.expected != nullptr) << c.key->ID();
        EXPECT_EQ(variable, c.expected) << c.key->ID();
        EXPECT_EQ(Extensions::TrySet(board, *c.key, 40), c.expected != nullptr) << c.key->ID();
        if (c.expected) {
            EXPECT_EQ(c.expected->Value(), 40) << c.key->ID();
        }
    }
    // The failed TrySet with 40 must not have touched the float stored under the int key, and none
    // of the misses may have written to the log.
    EXPECT_EQ(board.GetBoxed(*armor).BoxedValue().Unbox<float>(), 2.0f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(VariableBlackboardExtensionsTest, AFinderThatAnswersWithNothingIsNoVariable) {
    // The finder gets a key but no variable, so it can recognise the key and still has nothing to
    // hand back.
    finder.key = found;
    board._variableFinders.push_back(&finder);
    IVariable<int>* variable = nullptr;
    EXPECT_FALSE(Extensions::TryGet(board, *found, variable));
    EXPECT_EQ(variable, nullptr);
    EXPECT_FALSE(Extensions::TrySet(board, *found, 5));
}

TEST_F(VariableBlackboardExtensionsTest, TrySetIsAnOrdinarySetWithItsEvents) {
    auto held = health->CreateVariable(1);
    board.InsertVariable(*health, held);
    int heard = 0;
    // The listener copies the new value into heard, which shows that TrySet raises the same change
    // event as a direct set.
    held->onVariableValueChanged().Add(&heard, 1, [&](const int& value) { heard = value; });
    EXPECT_TRUE(Extensions::TrySet(board, *health, 7));
    EXPECT_EQ(heard, 7);
    held->SetIsLocked(true);
    // The result says that a variable was found, not that its value changed: on a locked variable
    // TrySet still returns true, and the value stays 7 instead of becoming 9.
    EXPECT_TRUE(Extensions::TrySet(board, *health, 9));
    EXPECT_EQ(held->Value(), 7);
}

}  // namespace
}  // namespace varnel
