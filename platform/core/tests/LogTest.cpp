/*
 * Exercises log capture, joined lines, sink replacement and the order of static resets. A
 * LogCapture takes the log's lines while it is in scope, so the tests log first and then read what
 * it holds. EchoingSink is installed by hand instead and has to be taken out the same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JoinedLogLine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/StaticReset.h"
#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

TEST(Log, CaptureRecordsLevelsTextAndContext) {
    testing::LogCapture capture;
    Object context("Door");
    Log::Message("opened");
    Log::Warning("late", &context);
    Log::Error("jammed");
    // An exception is recorded as an error with its what() text, so Errors() holds both jammed and
    // boom.
    Log::Exception(std::runtime_error("boom"), &context);

    ASSERT_EQ(capture.Entries().size(), 4u);
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{"opened"});
    EXPECT_EQ(capture.Warnings(), std::vector<std::string>{"late"});
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"jammed", "boom"}));
    EXPECT_EQ(capture.Entries()[1].contextText, "Door (Object)");
}

// Keeps every text and, at the first line, writes a line of its own from inside its Write.
class EchoingSink : public ILogSink {
  public:
    void Write(const LogEntry& entry) override {
        if (texts.empty()) {
            // The placeholder makes texts non-empty before the nested line arrives; without it the
            // nested Write would take this branch too and recurse without end. It also reserves
            // index 0 for the outer line, so the inner one lands at index 1.
            texts.emplace_back();
            WriteJoinedLogLine(LogLevel::Message, nullptr, "inner ", "line");
            texts.front() = entry.text + " | " + entry.contextText;
            return;
        }
        texts.push_back(entry.text);
    }
    std::vector<std::string> texts;
};

TEST(Log, TextsJoinIntoOneLineAndALineWrittenWhileWritingDisturbsNoOther) {
    {
        testing::LogCapture capture;
        Object context("Door");
        const std::string who = "a name longer than a short text";
        WriteJoinedLogLine(LogLevel::Warning, &context, "opened by ", who, std::string_view(", twice"));
        ASSERT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Warnings(), std::vector<std::string>{"opened by " + who + ", twice"});
        EXPECT_EQ(capture.Entries()[0].contextText, "Door (Object)");
    }
    EchoingSink sink;
    ILogSink* previous = Log::SetSink(&sink);
    Object context("Gate");
    WriteJoinedLogLine(LogLevel::Message, &context, "outer ", "line");
    // The sink is a local, so the log must stop pointing at it before the test returns.
    Log::SetSink(previous);
    EXPECT_EQ(sink.texts, (std::vector<std::string>{"outer line | Gate (Object)", "inner line"}));
}

TEST(Log, CaptureRestoresPreviousSinkWhenNested) {
    testing::LogCapture outer;
    {
        testing::LogCapture inner;
        Log::Message("inner");
        EXPECT_TRUE(inner.Contains("inner"));
    }
    Log::Message("outer");
    EXPECT_FALSE(outer.Contains("inner"));
    EXPECT_TRUE(outer.Contains("outer"));
}

TEST(StaticReset, ResetsRunInRegistrationOrder) {
    static std::vector<int> order;
    order.clear();
    StaticReset::Register([] { order.push_back(1); });
    StaticReset::Register([] { order.push_back(2); });
    StaticReset::ResetAll();
    ASSERT_GE(order.size(), 2u);
    // If the test runs twice in one process with the first callbacks still registered, order holds
    // 1, 2, 1, 2; comparing just the last two entries works either way.
    EXPECT_EQ(order[order.size() - 2], 1);
    EXPECT_EQ(order.back(), 2);
}

}  // namespace
}  // namespace platform
