#pragma once

#include <vector>

#include "framework/foundation/math/Vector3Delta.h"
#include "platform/core/Delegate.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/objects/Cloneable.h"
#include "platform/ui/PointerEvents.h"

namespace varnel {

struct SwipeInputAuthored {
    // Distance between recorded points, as a share of _referencePixels per (screen height + width).
    float _perPointDistance = 0.1f;
    float _referencePixels = 300.0f;
};

// Records one swipe from touch-down to touch-up as a trail of points. Its owner calls UpdateSwipe
// once per frame.
class SwipeInput final : public platform::Cloneable<SwipeInput>, public SwipeInputAuthored {
  public:
    struct Data {
        platform::Vector2 Origin;
        platform::Vector2 End;
        std::vector<platform::Vector2> Points;
        platform::Vector2 OriginToEndDirection;
        float OriginToEndDistance = 0.0f;
        float SwipeApproxDistance = 0.0f;
        float SwipeDuration = 0.0f;
    };

    SwipeInput() = default;
    SwipeInput(const SwipeInput& other) : platform::Cloneable<SwipeInput>(other), SwipeInputAuthored(other) {}

    void UpdateSwipe();
    // The pointer position in pixels; the last one while nothing touches.
    platform::Vector3 InputPosition() const;
    bool IsTouching() const;
    const Data& Current() const { return _current; }
    const Data& PastSwipe() const { return _pastSwipe; }
    bool HasSwipedAtLeastOnce() const { return _hasSwipedAtLeastOnce; }

    platform::Event<>& onTouchDown() { return _onTouchDown; }
    platform::Event<const Data&>& onSwipeEnd() { return _onSwipeEnd; }

  private:
    float ScreenSpan() const;
    void TouchDown();
    void TouchUp();

    bool _hasSwipedAtLeastOnce = false;
    platform::Event<> _onTouchDown;
    platform::Event<const Data&> _onSwipeEnd;
    float _swipeElapsed = 0.0f;
    platform::Vector3 _lastInputPosition;
    bool _wasTouching = false;
    Data _current;
    Data _pastSwipe;
    std::vector<platform::Vector2> _points;
};

struct DragInputAuthored {
    float _totalReferencePixels = 1000.0f;
};

// Reads how far the pointer moved since the last frame. Its owner calls UpdateAll once per frame.
class DragInput final : public platform::Cloneable<DragInput>, public DragInputAuthored {
  public:
    DragInput() = default;
    DragInput(const DragInput& other) : platform::Cloneable<DragInput>(other), DragInputAuthored(other) {}

    void UpdateAll() {
        CheckForTouch();
        UpdateDrag();
    }
    void CheckForTouch();
    void UpdateDrag();
    platform::Vector3 InputPosition() const;
    // The frame's movement scaled to _totalReferencePixels per (screen height + width).
    platform::Vector2 DeltaVector() const;
    bool HasInput() const { return _hasInput; }

  private:
    platform::Vector2 _deltaVector;
    bool _hasInput = false;
    Vector3Delta _inputDelta;
    platform::Vector3 _lastInputPosition;
    bool _wasTouching = false;
};

// Tells the first frame of each touch (touches only, not the mouse). Its owner calls Update once
// per frame.
class TouchDownInput {
  public:
    void Update();
    bool IsTouchdown() const { return isTouchDown; }
    platform::Delegate<void()>& onTouchDown() { return _onTouchDown; }

  private:
    bool wasTouching = false;
    bool isTouchDown = false;
    platform::Delegate<void()> _onTouchDown;
};

// Whether the pointer holds its UI element down.
class TouchablePlace final : public platform::Cloneable<TouchablePlace>,
                             public platform::IPointerDownHandler,
                             public platform::IPointerUpHandler {
  public:
    TouchablePlace() = default;
    TouchablePlace(const TouchablePlace& other) : platform::Cloneable<TouchablePlace>(other) {}

    void OnPointerDown(const platform::PointerEventData&) override { isBeingTouched = true; }
    void OnPointerUp(const platform::PointerEventData&) override { isBeingTouched = false; }
    bool IsBeingTouched() const { return isBeingTouched; }

  private:
    bool isBeingTouched = false;
};

}  // namespace varnel
