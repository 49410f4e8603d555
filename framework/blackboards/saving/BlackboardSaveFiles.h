#pragma once

#include <string>

#include "framework/variables/BlackboardKey.h"

namespace varnel::VSerialization {

// Writes the save file (BlackboardID + ".save") of the blackboard registered under `key`: one
// text entry per persisted variable under its ID, all in one write. `serializationString` ends
// holding the text of the last variable written, or empty text when none was written.
// A variable whose value cannot be written is logged and left out; the others are written. When
// the file could not be read by the last read, it is read again first: the variables the run has
// not set since (no change heard, and they hold what that read left) take in its entries, an object
// a value points to taking them in where it stands, and the save goes on; the entries the run's
// values replace count as unread (below); when it still cannot be read, or is found damaged, the
// save is refused with a line. A file whose last
// read left entries unread is first copied, as it stands, to the name a damaged file is kept under
// ("<name>.corrupt", ...), with one line naming those entries; when that copy fails the file is
// not written.
// True when every persisted variable was written, or when the key is do-not-persist; false when
// refused (no key, or a key with no registered blackboard), when a variable was left out or when
// the file could not be written (each logs its line).
bool PrepareBlackboardSave(const BlackboardKey* key, std::string& serializationString);

// Reads the save file of the blackboard registered under `key` back into its variables, without
// change events or lock tests. A variable without an entry keeps (a copy of) its own value; an
// entry that cannot be read back is logged and its variable left as it was, and one whose reader
// skipped a part (StoredRead) gives its variable the rest; either way the file is kept aside before
// its next write. The rest are read. A file that cannot be opened or read leaves
// every variable as it is, until the next save reads it.
// A missing key is an ArgumentError. True when it read: the key is registered and persists.
bool ReadBlackboardSave(const BlackboardKey* key);

// Whether variables of the value type are saved: not abstract, not an interface, not an engine
// object (engine objects are never stored as a whole).
bool IsPersistedValueType(platform::Type valueType);

}  // namespace varnel::VSerialization
