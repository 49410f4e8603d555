/*
 * Turns an address type into a main by starting at the given main or its user and, for the
 * relative types, following a relation stack from there.
 */
#include "framework/mains/relations/KespAddressField.h"

#include "framework/mains/datasets/KespMainUsedMainDataSet.h"
#include "framework/mains/datasets/KespRelationDataSet.h"
#include "platform/core/Errors.h"

namespace varnel {
namespace {

IMainBehaviour* UserOf(IMainBehaviour* main) {
    if (!main) throw platform::NullReferenceError("The address needs a main");
    return main->GetDataSet<KespMainUsedMainDataSet>().User();
}

// A null start or stack gives nullptr, so a main whose user is null has no user relative, without
// an exception.
IMainBehaviour* RelativeOf(IMainBehaviour* main, const KespAssetRelationStack* relationStack) {
    if (!main) return nullptr;
    if (!relationStack) return nullptr;
    return main->GetDataSet<KespRelationDataSet>().GetRelativeAtAddress(relationStack->Stack());
}

}  // namespace

IMainBehaviour* GetAddressMain(RodiEventAddressType addressType, const KespAssetRelationStack* relationStack,
                               IMainBehaviour* selfMain) {
    switch (addressType) {
        case RodiEventAddressType::FromUser:
            return UserOf(selfMain);
        case RodiEventAddressType::FromRelative:
            // Checked here because RelativeOf would answer a null main with nullptr.
            if (!selfMain) throw platform::NullReferenceError("The address needs a main");
            return RelativeOf(selfMain, relationStack);
        case RodiEventAddressType::FromUserRelative:
            return RelativeOf(UserOf(selfMain), relationStack);
        // Every other type returns selfMain as it is, null included.
        default:
            return selfMain;
    }
}

}  // namespace varnel
