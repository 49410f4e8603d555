/*
 * Compiles the key templates once for the types that the header declares as compiled apart; both
 * lists must match.
 */
#include "framework/fields/FieldKeys.h"

namespace varnel {

VARNEL_KEY_COMPILED_HERE(platform::Ref<FloatVariableOperatorComponent>);
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<FloatContributionHandler>);
VARNEL_KEY_COMPILED_HERE(std::shared_ptr<Vector3ContributionHandler>);

}  // namespace varnel
