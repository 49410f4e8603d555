#pragma once

#include <string>
#include <string_view>

namespace varnel {

// The read of one stored entry back into its value (a save file's entry into its variable), while it
// lasts: it names what holds the value for the lines of the readers inside, and hears of the parts
// they skip (a damaged count of an inventory), so that the entry counts as not read back and the
// file is kept aside before a save writes over those parts. Reads nest; the innermost one hears.
class StoredRead {
  public:
    // `holder` names the entry for a line: "'Inventory' of blackboard save file 'Player.save'".
    explicit StoredRead(std::string holder);
    ~StoredRead();
    StoredRead(const StoredRead&) = delete;
    StoredRead& operator=(const StoredRead&) = delete;

    // Whether a reader inside skipped a part.
    bool Skipped() const { return _skipped; }

    // For a reader inside: the holder of the entry under way, empty outside any read.
    static std::string_view Holder();
    // A reader inside skipped a part of its value, with its own line; nothing outside any read.
    static void NoteSkipped();

  private:
    static StoredRead*& Current();

    std::string _holder;
    bool _skipped = false;
    StoredRead* _outer;
};

}  // namespace varnel
