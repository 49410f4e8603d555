#pragma once

namespace platform {

// What kind of build runs: the editor, a development build or a release build. Tests and the
// runner set it; the default is a development build outside the editor.
class BuildInfo {
  public:
    static bool IsEditor();
    static void SetIsEditor(bool editor);
    static bool IsDevelopmentBuild();
    static void SetIsDevelopmentBuild(bool development);
};

}  // namespace platform
