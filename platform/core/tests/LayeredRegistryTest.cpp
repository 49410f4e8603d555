/*
 * Checks that entries registered before the tests run form a lasting layer, and that entries added
 * during a test vanish at StaticReset::ResetAll(). One table serves both tests: a startup
 * initialiser fills it, InForce() and Layers() flatten it for comparison, and each test resets it
 * so that the other finds just the startup entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/LayeredRegistry.h"
#include "platform/core/StaticReset.h"

namespace {

using Registry = platform::LayeredRegistry<std::string, std::vector<int>>;

// Filled during static initialisation, as the program's own registrations are.
Registry& Table() {
    // Built on first use, so the initialiser below can fill it whatever order static
    // initialisation takes.
    static Registry table;
    return table;
}
const bool kFilledAtStartup = [] {
    Table().Set("speed", {1});
    Table().Layer("tags").push_back(10);
    return true;
}();

std::vector<std::pair<std::string, std::vector<int>>> InForce() {
    std::vector<std::pair<std::string, std::vector<int>>> entries;
    Table().ForEach(
        [&](const std::string& key, const std::vector<int>& value) { entries.emplace_back(key, value); });
    return entries;
}

std::vector<int> Layers(const std::string& key) {
    std::vector<int> seen;
    Table().ForEachLayer(
        key, [&](const std::vector<int>& layer) { seen.insert(seen.end(), layer.begin(), layer.end()); });
    return seen;
}

TEST(LayeredRegistry, ALaterRegistrationShadowsTheProgramsUntilReset) {
    ASSERT_TRUE(kFilledAtStartup);
    Table().Set("speed", {2});
    Table().Set("extra", {3});
    EXPECT_EQ(*Table().Find("speed"), std::vector<int>{2});
    using Entries = std::vector<std::pair<std::string, std::vector<int>>>;
    // A shadowed key keeps its startup place and appears once: speed stays first, now with {2},
    // while the new key extra follows tags.
    EXPECT_EQ(InForce(), (Entries{{"speed", {2}}, {"tags", {10}}, {"extra", {3}}}));

    platform::StaticReset::ResetAll();
    EXPECT_EQ(*Table().Find("speed"), std::vector<int>{1});
    EXPECT_EQ(Table().Find("extra"), nullptr);
    EXPECT_EQ(InForce(), (Entries{{"speed", {1}}, {"tags", {10}}}));
}

TEST(LayeredRegistry, CollectingLayersKeepTheProgramsEntriesFirst) {
    Table().Layer("tags").push_back(20);
    Table().Layer("tags").push_back(21);
    EXPECT_EQ(Layers("tags"), (std::vector<int>{10, 20, 21}));
    EXPECT_EQ(Layers("none"), std::vector<int>{});

    platform::StaticReset::ResetAll();
    EXPECT_EQ(Layers("tags"), std::vector<int>{10});
}

}  // namespace
