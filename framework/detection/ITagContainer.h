#pragma once

// The tag interfaces are shared with the mains, which are tag containers themselves.
#include "framework/mains/ITagContainer.h"
