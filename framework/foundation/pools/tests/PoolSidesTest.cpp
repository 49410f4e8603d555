/*
 * Exercises the container that keeps a pool's members on an active and an inactive side. One test
 * provokes misuse on an empty container and compares the error texts, one follows a single member
 * across the sides, and the last looks members up after they were dropped, moved with the whole
 * container or taken out in bulk. Members are recognised by address, so the same object can leave
 * and be added again.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/foundation/pools/PoolSides.h"
#include "platform/core/Errors.h"
#include "platform/core/Object.h"

namespace varnel {
namespace {

TEST(PoolSides, AMisuseIsAUsageErrorNamingThePool) {
    PoolSides<platform::Object> sides("Bullet");
    platform::Object stranger("Stranger");
    struct Case {
        const char* name;
        void (*misuse)(PoolSides<platform::Object>&, platform::Object&);
        std::string message;
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case, which
    // also fixes the types of their auto parameters.
    const Case cases[] = {
        {"front of an empty side", [](auto& s, auto&) { (void)s.FrontInactive(); },
         "The pool \"Bullet\" has no available object"},
        {"drop from an empty side", [](auto& s, auto&) { s.DropFrontInactive(); },
         "The pool \"Bullet\" has no available object"},
        {"move of a stranger", [](auto& s, auto& o) { s.MoveToEnd(o, true); },
         "The object Stranger is not a member of the pool \"Bullet\""},
    };
    for (const Case& c : cases) {
        try {
            c.misuse(sides, stranger);
            // Reached only when the call returned without throwing; the failure is not fatal, so
            // the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const platform::UsageError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.name;
        }
    }
}

TEST(PoolSides, AMemberMovesBetweenTheSides) {
    PoolSides<platform::Object> sides("Bullet");
    platform::Object member("Member");
    sides.Add(member, false);
    EXPECT_EQ(sides.FrontInactive(), &member);
    sides.MoveToEnd(member, true);
    EXPECT_TRUE(sides.IsActive(&member));
    EXPECT_EQ(sides.InactiveCount(), 0);
    EXPECT_EQ(sides.ActiveCount(), 1);
}

// The sides remember the member looked up last; what leaves the sides must not be found again.
TEST(PoolSides, AMemberThatLeftTheSidesIsNoLongerFound) {
    PoolSides<platform::Object> sides("Bullet");
    platform::Object first("First");
    platform::Object second("Second");
    sides.Add(first, false);
    sides.Add(second, false);
    // This lookup makes the first object the remembered one right before it is dropped, so a stale
    // memory would show in the checks below.
    EXPECT_TRUE(sides.IsInactive(&first));
    // The first object was added before the second, so it stands at the front and is the one
    // dropped.
    sides.DropFrontInactive();
    EXPECT_FALSE(sides.Contains(&first));
    EXPECT_FALSE(sides.IsInactive(&first));
    EXPECT_THROW(sides.MoveToEnd(first, true), platform::ArgumentError);

    sides.MoveToEnd(second, true);
    PoolSides<platform::Object> moved(std::move(sides));
    EXPECT_TRUE(moved.IsActive(&second));
    EXPECT_FALSE(sides.IsActive(&second));  // NOLINT(bugprone-use-after-move): emptied by the move
    auto [active, inactive] = moved.TakeAll();
    EXPECT_EQ(active.size(), 1u);
    EXPECT_FALSE(moved.IsActive(&second));
    moved.Add(first, true);
    EXPECT_TRUE(moved.IsActive(&first));
    EXPECT_FALSE(moved.Contains(&second));
}

}  // namespace
}  // namespace varnel
