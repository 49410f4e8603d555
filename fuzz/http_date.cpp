// A web server's Date header, read for the network clock.
#include <string>

#include "fuzz/FuzzEntries.h"
#include "platform/core/DateText.h"
#include "platform/core/DateTime.h"

namespace qvfuzz {

// A date is read from its one exact form only: what reads writes back as the same text.
void HttpDate(std::string_view input) {
    platform::DateTime read(42);
    if (!platform::DateText::TryParseRfc1123(input, read)) {
        if (read != platform::DateTime(42)) throw FuzzFault("a refused date changed its output");
        return;
    }
    if (platform::DateText::Rfc1123(read) != input) throw FuzzFault("a date does not write back as read");
}

}  // namespace qvfuzz
