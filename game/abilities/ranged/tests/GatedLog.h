#pragma once

// Switches on the framework's gated log for one test, as a development build with the debug settings
// asset would; the reset between tests switches it off again.
namespace qv::testing {
void EnableGatedLog();
}
