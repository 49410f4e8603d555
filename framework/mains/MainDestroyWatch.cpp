#include "framework/mains/MainDestroyWatch.h"

#include <utility>

#include "framework/mains/MainBehaviour.h"

namespace varnel {

void MainDestroyWatch::Watch(MainBehaviour* main, const Callback& onDestroyed) {
    Stop();
    _callback = onDestroyed;
    if (!main) return;
    _main = main;
    Link(main->_destroyWatches);
}

void MainDestroyWatch::Stop() {
    Unlink();
    _main = nullptr;
}

void MainDestroyWatch::Link(MainDestroyWatch*& head) {
    _head = &head;
    _previous = nullptr;
    _next = head;
    if (head) head->_previous = this;
    head = this;
}

void MainDestroyWatch::Unlink() {
    if (!_head) return;
    if (_previous)
        _previous->_next = _next;
    else
        *_head = _next;
    if (_next) _next->_previous = _previous;
    _head = nullptr;
    _previous = _next = nullptr;
}

void MainDestroyWatch::RaiseAll(MainDestroyWatch*& head, MainBehaviour& main) {
    // The watches linked now move to a list of this call, so a callback may stop any of them or
    // watch this main again without being called twice.
    MainDestroyWatch* pending = std::exchange(head, nullptr);
    for (MainDestroyWatch* watch = pending; watch; watch = watch->_next) watch->_head = &pending;
    while (pending) {
        MainDestroyWatch* watch = pending;
        watch->Stop();
        const Callback callback = watch->_callback;
        if (callback.IsAlive()) callback.InvokeLive(main);
    }
}

void MainDestroyWatch::ReleaseAll(MainDestroyWatch*& head) {
    while (head) head->Stop();
}

}  // namespace varnel
