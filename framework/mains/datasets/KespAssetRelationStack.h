#pragma once

#include "framework/mains/relations/IRelationObject.h"
#include "platform/objects/DataAsset.h"

namespace varnel {

// An authored relation-key stack that leads from a main to one of its relatives.
class KespAssetRelationStack : public platform::DataAsset {
  public:
    const RelationStack& Stack() const { return _stack; }

    // Authored.
    RelationStack _stack;
};

}  // namespace varnel
