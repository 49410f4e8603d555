/*
 * Polls touch and mouse state once per frame and turns it into swipes, drag deltas and touch-down
 * signals. The three classes find the start and end of a touch by comparing a flag kept from the
 * previous frame with the present state. The swipe collects points until the lift and then raises
 * its finished data. The drag needs CheckForTouch before UpdateDrag, because the first sets the
 * input flag and the starting position that the second relies on.
 */
#include "framework/mains/input/TouchInputs.h"

#include "framework/mains/input/PointerInput.h"
#include "platform/input/Input.h"
#include "platform/objects/Time.h"
#include "platform/rendering/Screen.h"

namespace varnel {

namespace {
float ScreenSpanPixels() {
    return static_cast<float>(platform::Screen::Height() + platform::Screen::Width());
}
platform::Vector2 Flat(platform::Vector3 v) { return {v.x, v.y}; }
}  // namespace

float SwipeInput::ScreenSpan() const { return ScreenSpanPixels(); }

platform::Vector3 SwipeInput::InputPosition() const {
    return PointerInput::IsTouching() ? PointerInput::Position(_lastInputPosition) : _lastInputPosition;
}

bool SwipeInput::IsTouching() const {
    return platform::Input::TouchCount() > 0 || platform::Input::GetMouseButton(0);
}

void SwipeInput::UpdateSwipe() {
    const bool touching = IsTouching();
    if (touching && !_wasTouching) {
        TouchDown();
        _wasTouching = true;
    }
    // Not an else: the touch-down frame falls through to here and records the first point.
    if (touching && _wasTouching) {
        const platform::Vector2 position = Flat(InputPosition());
        _lastInputPosition = InputPosition();
        const float span = ScreenSpan();
        if (_points.empty()) {
            _points.push_back(position);
        } else if (span > 0.0f && platform::Vector2::Distance(position, _points.back()) >
                                      _perPointDistance * _referencePixels / span) {
            _points.push_back(position);
        }
        _swipeElapsed += platform::Time::DeltaTime();
    } else if (!touching && _wasTouching) {
        TouchUp();
        _wasTouching = false;
    }
}

void SwipeInput::TouchDown() {
    // Listeners run before the reset, so Current() still shows them the previous swipe.
    _onTouchDown.Raise();
    _points.clear();
    _current.Origin = Flat(InputPosition());
    _lastInputPosition = InputPosition();
    _swipeElapsed = 0.0f;
}

void SwipeInput::TouchUp() {
    // Nothing touches any more, so this is the position of the last touched frame.
    _current.End = Flat(InputPosition());
    _current.Points = _points;
    _current.SwipeDuration = _swipeElapsed;
    const float span = ScreenSpan();
    _current.SwipeApproxDistance =
        span > 0.0f ? _perPointDistance * static_cast<float>(_points.size()) * _referencePixels / span : 0.0f;
    _current.OriginToEndDirection = (_current.End - _current.Origin).Normalized();
    _current.OriginToEndDistance = platform::Vector2::Distance(_current.Origin, _current.End);
    _hasSwipedAtLeastOnce = true;
    _onSwipeEnd.Raise(_current);
    // Stored after the event, so listeners can compare the new swipe with PastSwipe(), which still
    // holds the one before.
    _pastSwipe = _current;
}

platform::Vector3 DragInput::InputPosition() const {
    return _hasInput ? PointerInput::Position(_lastInputPosition) : _lastInputPosition;
}

void DragInput::CheckForTouch() {
    _hasInput = PointerInput::IsTouching();
    if (!_hasInput) {
        _wasTouching = false;
        return;
    }
    if (!_wasTouching) {
        _lastInputPosition = PointerInput::Position(_lastInputPosition);
        _inputDelta.Reset(_lastInputPosition);
        _wasTouching = true;
    }
}

void DragInput::UpdateDrag() {
    if (!_hasInput) {
        _deltaVector = platform::Vector2{};
        return;
    }
    _lastInputPosition = InputPosition();
    _inputDelta.SetCurrent(_lastInputPosition);
    _deltaVector = Flat(_inputDelta.Difference());
    _inputDelta.UpdatePast();
}

// On a 1920 by 1080 screen the span is 3000, so a 30 pixel move reads as 10 with 1000 reference
// pixels; a zero span gives no movement.
platform::Vector2 DragInput::DeltaVector() const {
    const float span = ScreenSpanPixels();
    return span > 0.0f ? _deltaVector * (_totalReferencePixels / span) : platform::Vector2{};
}

// A second finger, or a new one set down before the last is lifted, gives no further touch-down,
// since only a count of zero clears wasTouching.
void TouchDownInput::Update() {
    if (platform::Input::TouchCount() > 0) {
        if (!wasTouching) {
            wasTouching = true;
            isTouchDown = true;
            if (_onTouchDown) _onTouchDown();
        } else {
            isTouchDown = false;
        }
    } else if (wasTouching) {
        wasTouching = false;
        isTouchDown = false;
    }
}

}  // namespace varnel
