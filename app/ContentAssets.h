#pragma once

#include <functional>
#include <string>

#include "framework/events/EventSignalContainer.h"
#include "framework/variables/GenericKey.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/objects/DataAsset.h"

// The small makers every part of the runner's content uses.
namespace qvplay {

// A line of the runner's own, told apart from the engine's by its prefix.
inline void Say(const std::string& text) { platform::Log::Message("QVPlay: " + text); }

// A key asset named and identified by `id`.
template <class K = varnel::GenericKey>
K* Key(const std::string& id) {
    return platform::DataAsset::Create<K>(id, [&](K& k) { k._id = id; });
}

namespace detail {
// The slot of the asset made once under `id`; empty until made, and again once it is destroyed.
platform::Ref<platform::DataAsset>& MadeOnce(const std::string& id);
}  // namespace detail

// The asset made under `id` by the first call, while it lives; `make` makes it otherwise. A level
// builds its content through this, so each of its later builds reuses what the first one made
// instead of adding another copy to the asset store.
template <class T>
T* Once(const std::string& id, const std::function<T*()>& make) {
    platform::Ref<platform::DataAsset>& made = detail::MadeOnce(id);
    if (T* kept = dynamic_cast<T*>(made.Get())) return kept;
    T* fresh = make();
    made = fresh;  // the slot stays where it is while `make` files other assets
    return fresh;
}

// An event signal asset of that name.
inline platform::Ref<varnel::EventSignalContainer> Signal(const std::string& name) {
    return platform::DataAsset::Create<varnel::EventSignalContainer>(name);
}

}  // namespace qvplay
