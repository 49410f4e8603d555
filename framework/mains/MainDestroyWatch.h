#pragma once

#include "platform/core/Delegate.h"

namespace varnel {

class IMainBehaviour;
class MainBehaviour;

// One watcher's link into a main's destruction: the main keeps its watches in a list threaded
// through them, so watching, moving the watch to another main and stopping allocate nothing. When
// the main is destroyed each watch linked at that moment is unlinked and then called once, right
// after the main's onDestroyMain; a watch made during those calls waits for the next destruction.
// A copy starts unlinked.
class MainDestroyWatch {
  public:
    using Callback = platform::Delegate<void(IMainBehaviour&)>;

    MainDestroyWatch() = default;
    MainDestroyWatch(const MainDestroyWatch&) {}
    MainDestroyWatch& operator=(const MainDestroyWatch&) {
        return *this;
    }  // NOLINT(bugprone-unhandled-self-assignment)
    ~MainDestroyWatch() { Stop(); }

    // Moves the watch to `main` (none stops it); `onDestroyed` is called with the destroyed main.
    void Watch(MainBehaviour* main, const Callback& onDestroyed);
    void Stop();
    MainBehaviour* Watched() const { return _main; }

  private:
    friend class MainBehaviour;

    void Link(MainDestroyWatch*& head);
    void Unlink();
    // Called by the main: its watches, unlinked and called; then by its destructor, let go.
    static void RaiseAll(MainDestroyWatch*& head, MainBehaviour& main);
    static void ReleaseAll(MainDestroyWatch*& head);

    MainBehaviour* _main = nullptr;
    MainDestroyWatch** _head = nullptr;
    MainDestroyWatch* _previous = nullptr;
    MainDestroyWatch* _next = nullptr;
    Callback _callback;
};

}  // namespace varnel
