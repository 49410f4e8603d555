#include "framework/events/LocalEventKeeper.h"

namespace varnel {

void LocalEventKeeper::Raise(EventSignalContainer* key) {
    if (!Present(key)) return;
    _eventDictionary.Invoke(key);
}

void LocalEventKeeper::RaiseAll(EventSignalContainer* key) {
    if (!Present(key) || !_eventDictionary.Contains(key)) return;
    _eventDictionary.Invoke(key);
    key->Raise();
}

void LocalEventKeeper::OnRelease() {
    // Every subscriber hears it once, then the list is emptied.
    _onDestroy.Raise(*this);
    _onDestroy.Clear();
}

}  // namespace varnel
