#pragma once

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

// An event signal asset of that name.
inline platform::Ref<varnel::EventSignalContainer> Signal(const std::string& name) {
    return platform::DataAsset::Create<varnel::EventSignalContainer>(name);
}

}  // namespace qvplay
