/*
 * Keeps the mixer group and mute flag of each source in one table keyed by the source's address.
 * Queries go through Find and leave the table as it is, answering no group and not muted when
 * there is no entry; setters go through Entry, which adds one. Forget has to run when a source is
 * destroyed, or a new source at the same address would take over its route.
 */
#include "platform/audio/AudioRouting.h"

#include <unordered_map>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/StaticReset.h"

namespace platform {

namespace {
struct Route {
    Ref<AudioMixerGroup> group;
    bool mute = false;
};
std::unordered_map<const AudioSource*, Route>& Routes() {
    static std::unordered_map<const AudioSource*, Route> routes;
    static StaticReset::Registration reset([] { routes.clear(); });
    return routes;
}
// The source's own entry: the entry of a destroyed source went with it.
Route* Find(const AudioSource& source) {
    auto& routes = Routes();
    auto it = routes.find(&source);
    return it == routes.end() ? nullptr : &it->second;
}
Route& Entry(AudioSource& source) { return Routes()[&source]; }
}  // namespace

// A null group clears the routing but still leaves an entry, which SourcesKept counts.
void AudioRouting::SetOutput(AudioSource& source, AudioMixerGroup* group) { Entry(source).group = group; }

AudioMixerGroup* AudioRouting::Output(const AudioSource& source) {
    const Route* route = Find(source);
    return route ? route->group.Get() : nullptr;
}

void AudioRouting::SetMute(AudioSource& source, bool mute) { Entry(source).mute = mute; }

bool AudioRouting::IsMuted(const AudioSource& source) {
    const Route* route = Find(source);
    return route && route->mute;
}

size_t AudioRouting::SourcesKept() { return Routes().size(); }

void AudioRouting::detail::Forget(const AudioSource& source) { Routes().erase(&source); }

}  // namespace platform
