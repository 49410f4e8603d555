#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

// The built-in resources: named objects that content code registers by path ("/"-separated, no
// extension, e.g. "InitializeProcesses/RuntimeInitializerBlackboard"). The registry does not own
// them; a destroyed object reads as absent.
class Resources {
  public:
    // Registers the object under the path, replacing any earlier registration of that path.
    static void Register(std::string_view path, Ref<Object> object);
    // True when the path was registered.
    static bool Unregister(std::string_view path);

    // The object at the path as a T, or nullptr when it is absent, destroyed or not a T.
    template <class T = Object>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Find(path));
    }

    // Every live T at the path itself and anywhere under the folder of that name, in ordinal
    // order of their paths. An empty path names the root: every registered object.
    template <class T = Object>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> found;
        for (Object* object : ObjectsUnder(folder)) {
            if (T* typed = dynamic_cast<T*>(object)) found.push_back(typed);
        }
        return found;
    }

  private:
    static Object* Find(std::string_view path);
    static std::vector<Object*> ObjectsUnder(std::string_view folder);
};

}  // namespace platform
