#include <gtest/gtest.h>

#include "framework/foundation/pools/ClassPool.h"
#include "platform/testing/LogCapture.h"

namespace varnel {
namespace {

using platform::testing::LogCapture;

struct PlayData {
    int value = 0;
    std::string ToString() const { return "PlayData " + std::to_string(value); }
};

class NumberedPool : public ClassPool<std::string, PlayData> {
  public:
    int initialized = 0;

  protected:
    void OnInitializePool() override { ++initialized; }
    std::unique_ptr<PlayData> CloneOperation() override {
        auto data = std::make_unique<PlayData>();
        data->value = ++_made;
        return data;
    }

  private:
    int _made = 0;
};

TEST(ClassPoolTest, InitializeTakesInGivenInstancesBeforeClones) {
    NumberedPool pool;
    std::vector<std::unique_ptr<PlayData>> given;
    given.push_back(std::make_unique<PlayData>(PlayData{100}));
    given.push_back(nullptr);
    pool.Initialize("hit", std::move(given), 2);
    EXPECT_EQ(pool.initialized, 1);
    EXPECT_TRUE(pool.IsInitialized());
    EXPECT_EQ(pool.AvailableCount(), 3u);
    EXPECT_EQ(pool.Retrieve()->value, 100);
    EXPECT_EQ(pool.Retrieve()->value, 1);
    EXPECT_EQ(pool.Retrieve()->value, 2);
    EXPECT_EQ(pool.Retrieve()->value, 3);  // made on demand
}

TEST(ClassPoolTest, ReturnMovesToTheEndAndKeepsState) {
    NumberedPool pool;
    pool.Initialize("hit", {}, 2);
    PlayData* first = pool.Retrieve();
    first->value = 7;
    pool.Return(first);
    EXPECT_EQ(pool.Retrieve()->value, 2);
    PlayData* again = pool.Retrieve();
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->value, 7);
}

TEST(ClassPoolTest, ReturnOfAnInstanceNotOutLogsAndMovesNothing) {
    LogCapture log;
    NumberedPool pool;
    pool.Initialize("hit", {}, 1);
    PlayData* data = pool.Retrieve();
    pool.Return(data);
    pool.Return(data);
    PlayData foreign{9};
    pool.Return(&foreign);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "Somethings really fishy, PlayData 1 wasn't considered as active by this pool",
                  "Somethings really fishy, PlayData 9 wasn't considered as active by this pool"}));
    EXPECT_EQ(pool.AvailableCount(), 1u);
    pool.ReturnForDestroy(data);
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(pool.AvailableCount(), 1u);
}

TEST(ClassPoolTest, ReturnForDestroyMovesWithoutLog) {
    LogCapture log;
    NumberedPool pool;
    pool.Initialize("hit", {}, 1);
    PlayData* data = pool.Retrieve();
    pool.ReturnForDestroy(data);
    EXPECT_EQ(pool.AvailableCount(), 1u);
    EXPECT_TRUE(log.Entries().empty());
}

using Pools = ClassPoolDictionary<std::string, NumberedPool, PlayData>;

TEST(ClassPoolDictionaryTest, RetrieveCreatesThePoolOfANewKey) {
    PlayData* first = Pools::Retrieve("stab");
    ASSERT_NE(Pools::Find("stab"), nullptr);
    EXPECT_EQ(first->value, 1);
    PlayData* second = Pools::Retrieve("stab");
    EXPECT_NE(first, second);
    EXPECT_EQ(second->value, 2);
    Pools::Return("stab", first);
    EXPECT_EQ(Pools::Retrieve("stab"), first);
}

TEST(ClassPoolDictionaryTest, InitializeCreatesListedPoolsAndRejectsDuplicates) {
    std::vector<ClassPoolInitializeArgs<std::string, PlayData>> keys;
    keys.push_back({"a", 3, {}});
    Pools::Initialize(std::move(keys));
    ASSERT_NE(Pools::Find("a"), nullptr);
    EXPECT_EQ(Pools::Find("a")->AvailableCount(), 3u);
    std::vector<ClassPoolInitializeArgs<std::string, PlayData>> again;
    again.push_back({"a", 1, {}});
    EXPECT_THROW(Pools::Initialize(std::move(again)), platform::DuplicateKeyError);
}

TEST(ClassPoolDictionaryTest, ReturnForAKeyWithoutPoolIsIgnored) {
    LogCapture log;
    PlayData data;
    Pools::Return("none", &data);
    EXPECT_EQ(Pools::Find("none"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace varnel
