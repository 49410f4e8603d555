/*
 * Checks that the setters of AbilityUsageDataSet raise their change events when the value really
 * differs from the stored one, and that a cancel request runs its listener. The listeners write
 * into one shared journal, so the single comparison at the end proves which events came, what they
 * carried and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/variables/GenericKey.h"
#include "game/agents/AbilityUsageDataSet.h"
#include "platform/core/LifetimeToken.h"
#include "platform/objects/DataAsset.h"

namespace qv {
namespace {

TEST(AbilityUsageDataSetTest, SettersReportRealChangesOnlyAndACancelRequestReachesItsListener) {
    AbilityUsageDataSet usage;
    std::vector<std::string> journal;
    platform::LifetimeToken owner;
    usage.onCanUseAbilitiesChanged().Add(&owner, "can", [&](varnel::IMainBehaviour*, bool, bool now) {
        journal.push_back(now ? "can 1" : "can 0");
    });
    usage.onIsDesireUseAbilityChanged().Add(&owner, "desire", [&](varnel::IMainBehaviour*, bool, bool now) {
        journal.push_back(now ? "desire 1" : "desire 0");
    });
    usage.onAbilityModeChanged().Add(&owner, "mode",
                                     [&](varnel::IMainBehaviour*, std::string old, std::string now) {
                                         journal.push_back("mode " + old + ">" + now);
                                     });
    usage.onRequestCancelCurrentAbility().Add(&owner, "cancel", [&] { journal.push_back("cancel"); });
    EXPECT_TRUE(usage.CanUseAbilities());
    // The flag already starts true, so this write leaves no entry; the next one, to false, gives
    // "can 0".
    usage.SetCanUseAbilities(true);
    usage.SetCanUseAbilities(false);
    usage.SetIsDesireUseAbility(false);
    usage.SetIsDesireUseAbility(true);
    auto* skill = platform::DataAsset::Create<varnel::GenericKey>(
        "Skill", [](varnel::GenericKey& k) { k._id = "Skill"; });
    // The first write goes from no mode, whose name arrives as an empty string, to Skill, hence
    // "mode >Skill"; the repeat adds nothing.
    usage.TestSetAbilityMode(*skill);
    usage.TestSetAbilityMode(*skill);
    usage.RequestCancelCurrentAbility();
    EXPECT_EQ((std::vector<std::string>{"can 0", "desire 1", "mode >Skill", "cancel"}), journal);
}

}  // namespace
}  // namespace qv
