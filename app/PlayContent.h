#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/LevelContent.h"
#include "platform/core/Log.h"

namespace qvplay {

// Which content the runner plays: the shipped two-level list, or one of the broken ones that must
// stop the level loop with one clear error.
enum class ContentKind { Standard, EmptyLevelList, LevelWithoutScene };

struct PlayOptions {
    ContentKind content = ContentKind::Standard;
    // Seconds after a level shows at which the thumb taps its play button.
    float startAfter = 0.5f;
    // Every random draw of the run comes from the engine's one source, seeded with this at the
    // install.
    int seed = 0;
};

// Every engine log line of the run with the frame it was written in.
struct PlayLine {
    int frame;
    platform::LogLevel level;
    std::string text;
};

// The engine's lines of a run as the runner checks them: only the lines since the last check, and
// whether a line so far said the progress is not kept, so a long run holds no record of its lines.
class PlayLog {
  public:
    void Add(PlayLine line) { _unchecked.push_back(std::move(line)); }
    // The lines written since the last check, oldest first.
    const std::vector<PlayLine>& Unchecked() const { return _unchecked; }
    // Lets go of the unchecked lines, noting whether one of them said the progress is not kept.
    void Check();
    // Whether a line so far, checked or not, said the progress is not kept.
    bool ProgressUnsaved() const;

  private:
    std::vector<PlayLine> _unchecked;
    bool _unsaved = false;
};

// Registers the scenes, assets and start-up steps of the runner, all built in code: the main scene
// with the application actor, its machines and the game-mode machine and services; the level
// scenes with their display, ender, hero and level content, and the thumb that taps the start and
// plays the level; the start-up assets.
void InstallContent(const PlayOptions& options);

// Every play of a level so far, in order.
const std::vector<LevelResult>& Results();

// The first line of the application machine's bad-content errors at or after `from`, if any was written.
const PlayLine* LoopError(const std::vector<PlayLine>& lines, size_t from = 0);
// The first line at or after `from` of an exception that escaped an engine callback or a routine:
// the play is broken from there (a meta-game flow that throws leaves the run stepping without
// playing).
const PlayLine* PlayError(const std::vector<PlayLine>& lines, size_t from = 0);
// The first line that says a save file or the preferences could not be written, or that a value
// was refused before it (a blackboard's variable, a save file's entry, a preference): the progress
// of the run is not kept.
const PlayLine* UnsavedProgress(const std::vector<PlayLine>& lines);

}  // namespace qvplay
