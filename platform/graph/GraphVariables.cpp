#include "platform/graph/GraphVariables.h"

namespace platform {

namespace {
uint64_t g_generation = 0;
}  // namespace

uint64_t GraphLookups::Generation() { return g_generation; }

void GraphLookups::Invalidate() { ++g_generation; }

}  // namespace platform
