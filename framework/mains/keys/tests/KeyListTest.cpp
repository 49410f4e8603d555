/*
 * Covers two list assets: one removes repeated keys in place, the other builds a look-up table
 * from its entries on first use. Both must keep the first of any repeats.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/mains/keys/CVKList.h"
#include "framework/mains/keys/IDFAList.h"
#include "framework/variables/FloatCVK.h"
#include "platform/objects/DataAsset.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/WorldFixture.h"

namespace varnel {
namespace {

class KeyListTest : public platform::testing::WorldFixture {
  protected:
    platform::testing::LogCapture log;
};

TEST_F(KeyListTest, MakeUniqueKeepsEachKeyOnceInFirstOccurrenceOrder) {
    auto* list = platform::DataAsset::Create<CVKList>("List");
    floatCVK* a = platform::DataAsset::Create<floatCVK>("a");
    floatCVK* b = platform::DataAsset::Create<floatCVK>("b");
    floatCVK* c = platform::DataAsset::Create<floatCVK>("c");
    // The repeats are a at positions 0 and 2 and b at 1 and 4; dropping the later ones leaves a,
    // b, c.
    for (floatCVK* key : {a, b, a, c, b}) list->Keys().emplace_back(key);
    list->MakeUnique();
    std::vector<const CustomVariableKey<>*> kept;
    for (const auto& key : list->Keys()) kept.push_back(key.Get());
    EXPECT_EQ(kept, (std::vector<const CustomVariableKey<>*>{a, b, c}));
}

TEST_F(KeyListTest, TheIdentifierLookUpIsBuiltOnceFromTheEntriesAsTheyThenAre) {
    auto* list = platform::DataAsset::Create<IDFAList>("Devices");
    // The table is keyed by identifier, so these three entries give two rows and "Again" loses to
    // "One".
    list->Entries() = {{"One", "id-1"}, {"Two", "id-2"}, {"Again", "id-1"}};
    const auto& first = list->IDFADictionary();
    list->Entries().push_back({"Late", "id-3"});
    // The same address means the table was not rebuilt, which is why the late entry stays out of
    // it.
    EXPECT_EQ(&list->IDFADictionary(), &first);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first.at("id-1").Name, "One");
    EXPECT_EQ(first.count("id-3"), 0u);
    // The repeat is reported without the identifier itself.
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{"An advertising identifier is listed twice; the first entry is kept"}));
}

}  // namespace
}  // namespace varnel
