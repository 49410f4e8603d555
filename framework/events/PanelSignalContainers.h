#pragma once

#include "framework/events/EventSignalContainerOf.h"
#include "framework/events/EventSignalOf.h"
#include "framework/events/PanelSignalArgs.h"

namespace varnel {

// The panel events: commands to a panel, requests to a panel group and notifications from a
// panel. Raising through the asset first writes one line naming the asset and the panel while
// DebugOptions::CanPanelSignalsDebug is on.

class PanelCommandSignal : public EventSignalOf<PanelCommandArg> {};
class PanelRequestSignal : public EventSignalOf<PanelRequestArg> {};
class PanelEventSignal : public EventSignalOf<PanelEventArg> {};

class PanelCommandSignalContainer : public EventSignalContainerOf<PanelCommandArg, PanelCommandSignal> {
  public:
    void Raise(const PanelCommandArg& argument) override;
};

class PanelRequestSignalContainer : public EventSignalContainerOf<PanelRequestArg, PanelRequestSignal> {
  public:
    void Raise(const PanelRequestArg& argument) override;
};

class PanelEventSignalContainer : public EventSignalContainerOf<PanelEventArg, PanelEventSignal> {
  public:
    void Raise(const PanelEventArg& argument) override;
};

// A bare panel key; raising it logs nothing.
class UIPanelEventSignal : public EventSignalOf<UIPanelKey*> {};
class UIPanelEventSignalContainer : public EventSignalContainerOf<UIPanelKey*, UIPanelEventSignal> {};

}  // namespace varnel
