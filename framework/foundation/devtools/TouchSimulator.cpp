#include "framework/foundation/devtools/TouchSimulator.h"

#include "platform/core/StaticReset.h"

namespace varnel {

namespace {
std::unique_ptr<TouchCreator>& LastFakeTouch() {
    static std::unique_ptr<TouchCreator> last;
    static platform::StaticReset::Registration reset([] { last.reset(); });
    return last;
}
}  // namespace

TouchCreator* TouchSimulator::lastFakeTouch() { return LastFakeTouch().get(); }

std::vector<platform::Touch> TouchSimulator::GetTouches() {
    std::vector<platform::Touch> touches(platform::Input::Touches());
    auto& last = LastFakeTouch();
    if (!last) last = std::make_unique<TouchCreator>();
    platform::Vector3 mouse = platform::Input::MousePosition();
    if (platform::Input::GetMouseButtonDown(0)) {
        last->SetPhase(platform::TouchPhase::Began);
        last->SetDeltaPosition({0.0f, 0.0f});
        last->SetPosition({mouse.x, mouse.y});
        last->SetFingerId(0);
    } else if (platform::Input::GetMouseButtonUp(0)) {
        last->SetPhase(platform::TouchPhase::Ended);
        last->SetPosition({mouse.x, mouse.y});
        last->SetFingerId(0);
    } else if (platform::Input::GetMouseButton(0)) {
        // The delta is only ever set on the press, so a held button reads as stationary.
        last->SetPhase(last->deltaPosition().Magnitude() == 0.0f ? platform::TouchPhase::Stationary
                                                                 : platform::TouchPhase::Moved);
        last->SetPosition({mouse.x, mouse.y});
        last->SetFingerId(0);
    } else {
        last.reset();
    }
    if (last) touches.push_back(last->Create());
    return touches;
}

}  // namespace varnel
