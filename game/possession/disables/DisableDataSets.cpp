/*
 * Expands the build macro once for each disable manifest the header declares, keeping those
 * expansions in this unit.
 */
#include "game/possession/disables/DisableDataSets.h"

namespace qv {

QV_MANIFEST_BUILT_HERE(StunDisableDataManifest);
QV_MANIFEST_BUILT_HERE(StaggerDisableDataManifest);
QV_MANIFEST_BUILT_HERE(KneelDisableDataManifest);
QV_MANIFEST_BUILT_HERE(FreezeDisableDataManifest);
QV_MANIFEST_BUILT_HERE(DoNothingDisableDataManifest);

}  // namespace qv
