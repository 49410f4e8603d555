#pragma once

#include <functional>
#include <string>

#include "framework/blackboards/ConfigurableBlackboard.h"
#include "framework/mains/datasets/MBDataSetManifest.h"
#include "game/shell/startup/QVMain.h"
#include "game/shell/tests/LevelFlowWorld.h"
#include "platform/math/Vector3.h"
#include "platform/objects/SceneObject.h"

// Level objects as mains with a blackboard, in a level with its main groups.
namespace qv::testing {

class LevelObjectsFixture : public LevelFlowWorld {
  protected:
    static constexpr float kFrame = 0.02f;

    // A main at `position` carrying a blackboard and a manifest of type M that `author` fills in;
    // initialised and begun.
    template <class M>
    QVMain* ObjectMain(const std::string& name, platform::Vector3 position,
                       const std::function<void(M&)>& author);
    // A main with a blackboard and no data sets of its own.
    static QVMain* PlainMain(const std::string& name, platform::Vector3 position = {}) {
        return Wake(Inactive(name, position));
    }
    void Frames(int count) { Step(count, kFrame); }

  private:
    static platform::SceneObject* Inactive(const std::string& name, platform::Vector3 position);
    static QVMain* Wake(platform::SceneObject* object);
};

template <class M>
QVMain* LevelObjectsFixture::ObjectMain(const std::string& name, platform::Vector3 position,
                                        const std::function<void(M&)>& author) {
    platform::SceneObject* object = Inactive(name, position);
    M* manifest = object->AddComponent<M>();
    if (author) author(*manifest);
    return Wake(object);
}

}  // namespace qv::testing
