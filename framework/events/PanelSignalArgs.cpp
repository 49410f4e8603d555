/*
 * Builds the text form of all three argument records through one helper, which tests the key
 * before it asks for its name.
 */
#include "framework/events/PanelSignalArgs.h"

namespace varnel {
namespace {
std::string KeyNameOr(const platform::Ref<UIPanelKey>& key) { return key ? key->Name() : std::string("Arg"); }
}  // namespace

std::string PanelCommandArg::ToString() const { return KeyNameOr(PanelKey); }
std::string PanelRequestArg::ToString() const { return KeyNameOr(PanelKey); }
std::string PanelEventArg::ToString() const { return KeyNameOr(PanelKey); }

}  // namespace varnel
