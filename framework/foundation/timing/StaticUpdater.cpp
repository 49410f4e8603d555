#include "framework/foundation/timing/StaticUpdater.h"

namespace varnel {

void StaticUpdaterEvent::Add(const UpdateAction& callback) const {
    if (StaticUpdater* updater = StaticUpdater::Instance()) updater->EventOf(_kind).Add(callback);
}

void StaticUpdaterEvent::Remove(const UpdateAction& callback) const {
    if (StaticUpdater* updater = StaticUpdater::Instance()) updater->EventOf(_kind).Remove(callback);
}

platform::Event<>& StaticUpdater::EventOf(StaticUpdaterEvent::Kind kind) {
    switch (kind) {
        case StaticUpdaterEvent::Kind::FixedUpdate:
            return onFixedUpdatePrivate;
        case StaticUpdaterEvent::Kind::LateUpdate:
            return onLateUpdatePrivate;
        case StaticUpdaterEvent::Kind::Update:
            break;
    }
    return onUpdatePrivate;
}

platform::RoutineHandle StaticUpdater::StartStaticCoroutine(platform::Routine routine) {
    StaticUpdater* updater = Instance();
    return updater ? updater->StartRoutine(std::move(routine)) : platform::RoutineHandle();
}

void StaticUpdater::StopStaticCoroutine(const platform::Routine& routine) {
    if (StaticUpdater* updater = Instance()) updater->StopRoutine(routine);
}

void StaticUpdater::StopStaticCoroutine(platform::RoutineHandle handle) {
    if (StaticUpdater* updater = Instance()) updater->StopRoutine(handle);
}

}  // namespace varnel
