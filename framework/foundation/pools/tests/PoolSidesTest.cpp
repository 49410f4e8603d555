#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace varnel
