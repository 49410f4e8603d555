#pragma once

#include "framework/events/RodiEventKey.h"
#include "framework/mains/IMainBehaviour.h"
#include "framework/mains/datasets/KespAssetRelationStack.h"
#include "framework/variables/GenericKey.h"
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

// An authored tag asked of an addressed main; the address resolves as an address field's.
struct KespTagChecker : KespAddressField {
    platform::Ref<GenericKey> _checkedTag;

    // False while the addressed main is not initialised, and when the address reaches no main or
    // no tag is set.
    bool ContainsTag(IMainBehaviour* selfMain) const;
};

}  // namespace varnel
