#include <gtest/gtest.h>

#include <vector>

#include "platform/net/SimulatedHttpServer.h"
#include "platform/objects/Time.h"
#include "platform/testing/WorldFixture.h"

namespace platform {
namespace {

class SimulatedHttpServerTest : public testing::WorldFixture {
  protected:
    void Send(float timeout = 5.0f) {
        HttpRequest request;
        request.url = "https://time.test/";
        request.timeoutSeconds = timeout;
        server.Send(request, [this](const HttpResponse& response) { replies.push_back(response); });
    }

    SimulatedHttpServer& server = Http::Simulated();
    std::vector<HttpResponse> replies;
};

TEST_F(SimulatedHttpServerTest, AReplyComesInALaterFrameWithItsStatusAndDate) {
    server.script.date = "Tue, 05 Mar 2024 16:30:00 GMT";
    Send();
    EXPECT_TRUE(replies.empty()) << "never inside Send";
    Step();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].status, 200);
    EXPECT_FALSE(replies[0].Failed());
    EXPECT_EQ(replies[0].Header("Date"), "Tue, 05 Mar 2024 16:30:00 GMT");
    EXPECT_EQ(server.Requests()[0].method, "HEAD");
    EXPECT_FALSE(server.Requests()[0].followRedirects);
}

TEST_F(SimulatedHttpServerTest, ADelayedReplyRunsInRealTimeAndATooSlowOneTimesOut) {
    Time::SetTimeScale(0.0f);
    server.script.delaySeconds = 2.0f;
    Send();
    Step(99, 0.02f);
    EXPECT_TRUE(replies.empty());
    Step(2, 0.02f);
    ASSERT_EQ(replies.size(), 1u) << "the delay passes while the game is paused";
    EXPECT_FALSE(replies[0].Failed());

    server.script.delaySeconds = 8.0f;
    Send(5.0f);
    Step(251, 0.02f);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1].error, "The request timed out after 5 s");
    EXPECT_FALSE(replies[1].Header("date"));
}

TEST_F(SimulatedHttpServerTest, AnErrorOrAStatusWithoutDateIsHandedOverAsScripted) {
    server.script.error = "no route to host";
    Send();
    server.script = {};
    server.script.status = 301;
    Send();
    Step();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].error, "no route to host");
    EXPECT_EQ(replies[0].status, 0);
    EXPECT_EQ(replies[1].status, 301) << "redirects are not followed";
    EXPECT_FALSE(replies[1].Header("date"));
    EXPECT_EQ(server.PendingCount(), 0u);
}

}  // namespace
}  // namespace platform
