/*
 * Checks that the detection records compare their vectors exactly, although the vectors' own
 * equality takes a difference of 1e-7 for none.
 */
#include <gtest/gtest.h>

#include "framework/detection/hits/DetectionRecords.h"

namespace varnel {
namespace {

TEST(DetectionRecords, ATinyChangeOfAVectorIsAChange) {
    const platform::Vector3 nudged(1e-7f, 0, 0);
    EXPECT_TRUE(nudged == platform::Vector3()) << "the vectors' own test is tolerant";

    GroundDetectionArg ground;
    GroundDetectionArg movedGround = ground;
    movedGround.GroundVelocity = nudged;
    EXPECT_FALSE(ground == movedGround);
    EXPECT_TRUE(ground == GroundDetectionArg(ground));

    CollisionEventArgs contact;
    // One contact is added so that a change inside the contact list can be tested apart from a
    // change of the collision's own velocity.
    contact.Collision.contacts.push_back({});
    CollisionEventArgs faster = contact;
    faster.Collision.relativeVelocity = nudged;
    CollisionEventArgs shifted = contact;
    shifted.Collision.contacts[0].point = nudged;
    EXPECT_FALSE(contact == faster);
    EXPECT_FALSE(contact == shifted);
    EXPECT_TRUE(contact == CollisionEventArgs(contact));
}

}  // namespace
}  // namespace varnel
