// The ability records' fixture body, compiled once for every test file that uses it.
#include "game/agents/tests/AbilityRecordsFixture.h"

namespace qv::testing {

AbilityRecordsFixture::AbilityRecordsFixture() { main->InitializeIfNot(); }

AbilityRecordsFixture::~AbilityRecordsFixture() { world.reset(); }

}  // namespace qv::testing
