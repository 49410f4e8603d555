// qvplay: the headless runner. It plays the application from content built in code: start-up,
// the application machine, the game-mode machine over two levels with their display, a scripted
// player and the end flow.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/MetaContent.h"
#include "app/PlayContent.h"
#include "platform/analytics/Analytics.h"
#include "platform/bridge/NativeBridge.h"
#include "platform/bridge/SimulatedDevice.h"
#include "platform/io/DataFolder.h"
#include "platform/objects/SceneManager.h"
#include "platform/objects/Time.h"
#include "platform/objects/World.h"

namespace {

// Prints every engine line with its frame and keeps it until the run's checks have read it.
class PrintingSink : public platform::ILogSink {
  public:
    explicit PrintingSink(platform::World& world) : _world(world) {}
    void Write(const platform::LogEntry& entry) override {
        log.Add({_world.FrameCount(), entry.level, entry.text});
        std::FILE* out = entry.level == platform::LogLevel::Message ? stdout : stderr;
        std::fprintf(out, "[frame %d] %s%s\n", _world.FrameCount(),
                     entry.level == platform::LogLevel::Message ? "" : "error: ", entry.text.c_str());
    }
    qvplay::PlayLog log;

  private:
    platform::World& _world;
};

// The run reads no analytics event: its back end lets each go rather than keep a record that grows
// with every click of the run.
class UnrecordedAnalytics final : public platform::IAnalyticsService {
  public:
    void DesignEvent(std::string_view) override {}
    void ProgressionEvent(platform::ProgressionStatus, std::string_view) override {}
};

constexpr const char* kUsage =
    "usage: qvplay [--frames N] [--seed N] [--content standard|empty-list|missing-scene] [--help]\n";

// Asked for, the usage is the answer.
[[noreturn]] void Usage() {
    std::fputs(kUsage, stdout);
    std::exit(0);
}

// A wrong argument is named first, then the usage follows.
[[noreturn]] void Refuse(const std::string& why) {
    std::fprintf(stderr, "qvplay: %s\n%s", why.c_str(), kUsage);
    std::exit(2);
}

// A count is decimal digits only: no sign, no space, not empty, at most `most`.
std::optional<int> Count(std::string_view text, int most) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value > most) return std::nullopt;
    return value;
}

// About nineteen days of play at 60 frames a second.
constexpr int kMostFrames = 100000000;

struct Arguments {
    int frames = 2635;
    qvplay::PlayOptions options;
};

Arguments Parse(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool takesValue = argument == "--frames" || argument == "--seed" || argument == "--content";
        if (argument == "--help" || argument == "-h") {
            Usage();
        } else if (takesValue && i + 1 == argc) {
            Refuse("option '" + std::string(argument) + "' needs a value");
        } else if (argument == "--frames") {
            const std::optional<int> frames = Count(argv[++i], kMostFrames);
            if (!frames) {
                std::fprintf(stderr, "qvplay: --frames needs a whole number from 0 to %d\n", kMostFrames);
                std::exit(2);
            }
            arguments.frames = *frames;
        } else if (argument == "--seed") {
            const std::optional<int> seed = Count(argv[++i], INT32_MAX);
            if (!seed) {
                std::fprintf(stderr, "qvplay: --seed needs a whole number from 0 to 2147483647\n");
                std::exit(2);
            }
            arguments.options.seed = *seed;
        } else if (argument == "--content") {
            const std::string kind = argv[++i];
            if (kind == "standard") {
                arguments.options.content = qvplay::ContentKind::Standard;
            } else if (kind == "empty-list") {
                arguments.options.content = qvplay::ContentKind::EmptyLevelList;
            } else if (kind == "missing-scene") {
                arguments.options.content = qvplay::ContentKind::LevelWithoutScene;
            } else {
                Refuse("unknown content '" + kind + "'");
            }
        } else if (argument.starts_with('-')) {
            Refuse("unknown option '" + std::string(argument) + "'");
        } else {
            Refuse("unexpected argument '" + std::string(argument) + "'");
        }
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments arguments = Parse(argc, argv);
    constexpr float kFrameTime = 1.0f / 60.0f;

    platform::World world;
    world.MakeCurrent();
    PrintingSink sink(world);
    platform::Log::SetSink(&sink);
    // The run reads none of the device's calls; a record of them would grow with every ad.
    platform::NativeBridge::Simulated().SetRecordsCalls(false);
    platform::Analytics::SetService(std::make_shared<UnrecordedAnalytics>());
    const qvplay::FolderState dataBefore = qvplay::DataFolderState();
    qvplay::InstallContent(arguments.options);
    world.Scenes().LoadScene("Main");

    auto started = std::chrono::steady_clock::now();
    int stepped = 0;
    // Each frame looks only at the lines it wrote, which the check then lets go. The error's text is
    // kept by value. Bad content and an exception that broke the play both stop the stepping.
    std::optional<std::string> error;
    bool broken = false;
    auto lookForError = [&] {
        if (const qvplay::PlayLine* line = qvplay::LoopError(sink.log.Unchecked())) error = line->text;
        if (qvplay::PlayError(sink.log.Unchecked())) broken = true;
        sink.log.Check();
        return error.has_value() || broken;
    };
    while (stepped < arguments.frames && !lookForError()) {
        world.Step(kFrameTime);
        ++stepped;
    }
    lookForError();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("frames:           %d\n", world.FrameCount());
    std::printf("simulated time:   %.3f s\n", world.Time());
    std::printf("wall time:        %.3f ms (%.3f us a frame)\n", wall * 1e3,
                stepped > 0 ? wall * 1e6 / stepped : 0.0);
    std::printf("seed:             %d\n", arguments.options.seed);
    const std::vector<qvplay::LevelResult>& plays = qvplay::Results();
    for (size_t i = 0; i < plays.size(); ++i)
        std::printf("%s\n", qvplay::SummaryLine(plays[i], qvplay::CoinsAfterPlay(i)).c_str());
    // Quitting saves the preferences and the progress.
    world.Quit();
    platform::Log::SetSink(nullptr);
    for (const std::string& name : qvplay::FilesWrittenSince(dataBefore))
        std::printf("files written:    %s\n", (platform::DataFolder::Path() / name).c_str());
    if (error) {
        std::fprintf(stderr, "qvplay: bad content: %s\n", error->c_str());
        return 1;
    }
    // Their error lines have said why.
    return broken || sink.log.ProgressUnsaved() ? 1 : 0;
}
