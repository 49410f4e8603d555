#pragma once

#include "framework/events/RodiEventKey.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/KespAssetRelationStack.h"
#include "platform/core/Ref.h"

namespace varnel {

// Resolves an address relative to a main: itself, its user, its relative along a relation stack,
// or its user's relative. Global counts as the main itself; callers give it their own meaning.
// A missing user or relation data set is the GetDataSet failure; no main is an answer of none.
IMainBehaviour* GetAddressMain(RodiEventAddressType addressType, const KespAssetRelationStack* relationStack,
                               IMainBehaviour* selfMain);

// An authored address.
struct KespAddressField {
    RodiEventAddressType _addressType = RodiEventAddressType::Self;
    platform::Ref<KespAssetRelationStack> _relationStack;

    bool ShowRelationStack() const {
        return _addressType == RodiEventAddressType::FromRelative ||
               _addressType == RodiEventAddressType::FromUserRelative;
    }
    IMainBehaviour* GetAddressMain(IMainBehaviour* selfMain) const {
        return varnel::GetAddressMain(_addressType, _relationStack.Get(), selfMain);
    }
};

}  // namespace varnel
