#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace platform::detail {

// Keeps the memory of destroyed engine objects until the outermost engine call has returned, so a
// callback that destroys its own object, or one the engine is walking, never leaves a dangling frame.
class EngineScope {
  public:
    EngineScope() noexcept { ++_depth; }
    ~EngineScope() {
        if (--_depth == 0 && _anyBuried) Flush();
    }
    EngineScope(const EngineScope&) = delete;
    EngineScope& operator=(const EngineScope&) = delete;

    static bool Active() { return _depth > 0; }
    // Frees the object now when no engine call is running, otherwise when the outermost one ends.
    static void Bury(std::unique_ptr<Object> object);
    // Frees everything buried (process reset).
    static void Flush();

  private:
    // Every engine call and callback opens a scope, so entering and leaving one stays inline.
    static inline int _depth = 0;
    static inline bool _anyBuried = false;
};

// Runs one engine callback inside an engine call that is running already: an exception is logged
// with the object as context and goes no further.
template <class F>
void InvokeInScope(const Object* context, F&& callback) {
    try {
        std::forward<F>(callback)();
    } catch (const std::exception& error) {
        Log::Exception(error, context);
    } catch (...) {
        Log::Error("Unknown exception in an engine callback", context);
    }
}

// Runs one engine callback as an engine call of its own.
template <class F>
void InvokeCallback(const Object* context, F&& callback) {
    EngineScope scope;
    InvokeInScope(context, std::forward<F>(callback));
}

}  // namespace platform::detail
