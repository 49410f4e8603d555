#pragma once

namespace varnel::detail {

// Moves a detector's focus to the longest-present item left, or to none, and announces it: the new
// focus, or none with true when nothing is focused any more.
template <class List, class Focus, class FocusEvent>
void MoveFocus(const List& present, Focus& focused, bool& hasFocus, FocusEvent& onChanged) {
    if (!present.empty()) {
        focused = present.front();
        hasFocus = true;
        onChanged.Raise(focused.Get(), false);
    } else {
        focused = nullptr;
        hasFocus = false;
        onChanged.Raise(nullptr, true);
    }
}

}  // namespace varnel::detail
