/*
 * Writes one log line for a raise while panel signal debugging is on, then hands the same argument
 * to the base container's Raise. The text is put together only inside the debug check, so a raise
 * with debugging off builds no strings. A missing key or actor leaves its place in the line empty
 * and does not hold up the raise.
 */
#include "framework/events/PanelSignalContainers.h"

#include <string>

#include "framework/foundation/devtools/VDebug.h"
#include "platform/core/Log.h"

namespace varnel {
namespace {

// The engine's text of an object, empty when none is set or it is gone.
std::string ObjectText(const platform::Object* object) { return object ? object->ToString() : std::string(); }

// A cross-cast from the interface finds the engine's text when the main is also an engine object;
// for any other main its Name() is used.
std::string MainText(const platform::InterfaceRef<IMainBehaviour>& main) {
    IMainBehaviour* item = main.Get();
    if (!item) return {};
    if (const auto* object = dynamic_cast<const platform::Object*>(item)) return object->ToString();
    return item->Name();
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void PanelCommandSignalContainer::Raise(const PanelCommandArg& argument) {
    if (DebugOptions::CanPanelSignalsDebug()) {
        platform::Log::Message("PANEL COMMAND : " + Name() +
                               " - Panel Key = " + ObjectText(argument.PanelKey.Get()));
    }
    // Comes after the log line, so the line stands ahead of whatever the raise itself causes to be
    // logged.
    EventSignalContainerOf::Raise(argument);
}

void PanelRequestSignalContainer::Raise(const PanelRequestArg& argument) {
    if (DebugOptions::CanPanelSignalsDebug()) {
        platform::Log::Message(
            "PANEL REQUEST : " + Name() + " - Panel Key = " + ObjectText(argument.PanelKey.Get()) +
            " - WaitForOtherPanelDisappear = " + BoolText(argument.WaitForOtherPanelDisappear) +
            " - OtherClosesImmediately = " + BoolText(argument.OtherClosesImmediately));
    }
    EventSignalContainerOf::Raise(argument);
}

void PanelEventSignalContainer::Raise(const PanelEventArg& argument) {
    if (DebugOptions::CanPanelSignalsDebug()) {
        platform::Log::Message("PANEL EVENT : " + Name() +
                               " - Panel Key = " + ObjectText(argument.PanelKey.Get()) +
                               " - Actor = " + MainText(argument.Actor));
    }
    EventSignalContainerOf::Raise(argument);
}

}  // namespace varnel
