/*
 * Turns a tag such as "Tool" into "Pz.ToolAndroid"; on failure it logs and returns null, which
 * CreateInterface replaces with a plain V.
 */
#include "game/services/bridge/MonoSingleton.h"

namespace qv::Pz::Extend {

std::unique_ptr<PlatformBase> detail::CreatePlatform(const std::string& tag) {
    const std::string className = "Pz." + tag + "Android";
    std::unique_ptr<PlatformBase> made = PlatformFactory::Create(className);
    if (!made) platform::Log::Error("AssemblyCreate has no platform class " + className);
    return made;
}

}  // namespace qv::Pz::Extend
