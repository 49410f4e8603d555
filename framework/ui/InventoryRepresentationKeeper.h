#pragma once

namespace varnel {

// The store's table from item keys to how each item is shown. The debug panel's item commands only
// hand it on, so it holds nothing of its own yet.
class InventoryRepresentationKeeper {};

}  // namespace varnel
