#pragma once

#include <functional>

namespace platform {

// Process-wide registries register how to return to their initial state, so that every test
// (and every new world) starts from a clean process.
class StaticReset {
  public:
    // Adds a reset; resets run in registration order.
    static void Register(std::function<void()> reset);
    static void ResetAll();
    // True until the first ResetAll: registrations made now (static initialisation, program start)
    // belong to the program and survive resets; later ones last until the next reset.
    static bool IsStartup();

    // Registers `reset` once per distinct static; use from the accessor of a function-local static.
    struct Registration {
        explicit Registration(std::function<void()> reset) { Register(std::move(reset)); }
    };
};

}  // namespace platform
