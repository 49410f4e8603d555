/*
 * Pins down what LazyCloner copies and what it leaves shared, across lists, dictionaries, engine
 * object references, classes with their own CloneRecursively, and boxed values. Most checks
 * compare pointers: a differing pointer shows that a new object was made, an equal one that the
 * original was kept. The boxed cases register their types with LazyCloner before cloning.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/serialization/LazyCloner.h"
#include "platform/core/Object.h"

namespace varnel {
namespace {

struct Leaf {
    int n = 0;
    std::vector<float> values;
};

// A class that clones itself: the copy constructor first shares both fields, then `leaf` is
// replaced by a clone, while `object` keeps pointing to the same engine object.
struct Holder {
    std::shared_ptr<Leaf> leaf;
    platform::Ref<platform::Object> object;
    std::shared_ptr<Holder> CloneRecursively() const {
        auto copy = std::make_shared<Holder>(*this);
        // The name passed here is the one that appears in the error when the field is null.
        copy->leaf = LazyCloner::CloneField(leaf, "leaf");
        return copy;
    }
};

TEST(LazyCloner, ListsOfNumbersAndObjectsAreNewLists) {
    std::vector<int> numbers{1, 2, 3};
    auto copy = LazyCloner::CloneRecursively(numbers);
    // Growing the copy must leave the source at three elements, which proves separate storage.
    copy.push_back(4);
    EXPECT_EQ(numbers.size(), 3u);

    std::vector<std::shared_ptr<Leaf>> leaves{std::make_shared<Leaf>(Leaf{5, {}})};
    auto cloned = LazyCloner::CloneRecursively(leaves);
    ASSERT_EQ(cloned.size(), 1u);
    EXPECT_NE(cloned[0], leaves[0]);
    EXPECT_EQ(cloned[0]->n, 5);
}

TEST(LazyCloner, DictionariesKeepKeysAndCopyValues) {
    std::map<std::string, std::shared_ptr<std::vector<float>>> source{
        {"a", std::make_shared<std::vector<float>>(std::vector<float>{1})}};
    auto copy = LazyCloner::CloneRecursively(source);
    EXPECT_NE(copy["a"], source["a"]);
    EXPECT_EQ(*copy["a"], *source["a"]);
}

TEST(LazyCloner, EngineObjectsStayShared) {
    platform::Object object("shared");
    Holder holder{std::make_shared<Leaf>(), platform::Ref<platform::Object>(&object)};
    // The Holder made here shares its leaf with `holder`, so the last check can compare against
    // `holder.leaf`.
    auto copy = LazyCloner::CloneRecursively(std::make_shared<Holder>(holder));
    EXPECT_EQ(copy->object.Get(), &object);
    EXPECT_NE(copy->leaf, holder.leaf);
}

TEST(LazyCloner, AMissingFieldFailsWithItsName) {
    auto holder = std::make_shared<Holder>();
    try {
        LazyCloner::CloneRecursively(holder);
        // Reached when nothing was thrown, which would otherwise let the test pass unnoticed.
        FAIL();
    } catch (const platform::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "leaf could not be cloned!");
    }
    // A null pointer at the root raises a different error from a null field.
    EXPECT_THROW(LazyCloner::CloneRecursively(std::shared_ptr<Leaf>()), platform::NullReferenceError);
}

TEST(LazyCloner, TheFirstElementDecidesWhetherBoxedElementsAreCopied) {
    LazyCloner::Register<std::shared_ptr<Leaf>>();
    auto leaf = std::make_shared<Leaf>();
    // The boxed int comes first, so the list's elements are kept as they are and the leaf behind
    // it stays the same object, although its type is registered.
    std::vector<platform::Boxed> mixed{platform::Boxed(1), platform::Boxed(leaf)};
    auto kept = LazyCloner::CloneRecursively(mixed);
    EXPECT_EQ(kept[1].Unbox<std::shared_ptr<Leaf>>(), leaf);

    std::vector<platform::Boxed> objects{platform::Boxed(leaf)};
    auto cloned = LazyCloner::CloneRecursively(objects);
    EXPECT_NE(cloned[0].Unbox<std::shared_ptr<Leaf>>(), leaf);
}

TEST(LazyCloner, BoxesOfAListAndOfItsSharedPointerCloneAsWhatTheyHold) {
    using Shared = std::shared_ptr<std::vector<int>>;
    // Runs both registration orders, so neither type may take over the other's boxes by being
    // registered last.
    for (bool sharedLast : {true, false}) {
        SCOPED_TRACE(sharedLast ? "shared registered last" : "plain registered last");
        if (sharedLast) {
            LazyCloner::Register<std::vector<int>>();
            LazyCloner::Register<Shared>();
        } else {
            LazyCloner::Register<Shared>();
            LazyCloner::Register<std::vector<int>>();
        }
        auto list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
        // This box holds the list by value, the one below holds the shared pointer; each must
        // unbox as the type it was boxed with.
        std::vector<platform::Boxed> boxes{platform::Boxed(*list)};
        EXPECT_EQ(LazyCloner::CloneRecursively(boxes)[0].Unbox<std::vector<int>>(), *list);
        std::vector<platform::Boxed> shared{platform::Boxed(list)};
        Shared copy = LazyCloner::CloneRecursively(shared)[0].Unbox<Shared>();
        // Stops the test before the null pointer would be dereferenced below.
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, list);
        EXPECT_EQ(*copy, *list);
    }
}

}  // namespace
}  // namespace varnel
