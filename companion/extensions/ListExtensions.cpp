/*
 * Keeps one random generator for the program, seeded from the steady clock on first use.
 */
#include "companion/extensions/ListExtensions.h"

#include <chrono>

namespace tavik {

std::mt19937& ListExtensions::Rng() {
    static std::mt19937 rng(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return rng;
}

}  // namespace tavik
