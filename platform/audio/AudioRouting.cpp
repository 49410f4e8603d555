#include "platform/audio/AudioRouting.h"

#include <unordered_map>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/StaticReset.h"

namespace platform {

namespace {
struct Route {
    Ref<AudioSource> source;
    Ref<AudioMixerGroup> group;
    bool mute = false;
};
std::unordered_map<const AudioSource*, Route>& Routes() {
    static std::unordered_map<const AudioSource*, Route> routes;
    static StaticReset::Registration reset([] { routes.clear(); });
    return routes;
}
// The source's own entry; one left by a destroyed source at the same address is dropped.
Route* Find(const AudioSource& source) {
    auto& routes = Routes();
    auto it = routes.find(&source);
    if (it == routes.end()) return nullptr;
    if (it->second.source.Get() != &source) {
        routes.erase(it);
        return nullptr;
    }
    return &it->second;
}
Route& Entry(AudioSource& source) {
    if (Route* route = Find(source)) return *route;
    Route& route = Routes()[&source];
    route = Route{&source, nullptr, false};
    return route;
}
}  // namespace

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

}  // namespace platform
