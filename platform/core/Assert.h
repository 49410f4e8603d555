#pragma once

#include <cstdio>
#include <cstdlib>

// Checks an invariant that no caller can check from outside (a cache in step with its source, an
// object in exactly one place). Active in debug builds, the test build among them; a failure is a
// fault of the code, so it stops the process with the message instead of running on.
#ifdef NDEBUG
#define PLATFORM_DEBUG_ASSERT(condition, message) ((void)0)
#else
#define PLATFORM_DEBUG_ASSERT(condition, message) \
    ((condition) ? (void)0 : ::platform::detail::AssertionFailed(message, __FILE__, __LINE__))
#endif

namespace platform::detail {

[[noreturn]] inline void AssertionFailed(const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, message);
    std::abort();
}

}  // namespace platform::detail
