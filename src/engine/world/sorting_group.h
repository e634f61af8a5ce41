#pragma once

#include "engine/component.h"

namespace nubio {

/// Draws its object and everything below it as one block at the group's sorting order; inside the block
/// the pieces keep their own orders. Switched off, the pieces sort among the rest of the world again.
/// A held piece turns its group on to stay above every other piece, its trail and glow included.
class SortingGroup : public CopyableComponent<SortingGroup> {
  public:
    int sorting_order = 0;
    std::uint32_t traits() const override { return kTraitWorldDrawable; }
};

} // namespace nubio
