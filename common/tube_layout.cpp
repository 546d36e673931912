#include "common/tube_layout.h"

#include <new>
#include <type_traits>

#include "common/run_reset.h"

TubeLayoutBlock TUBE_LAYOUT;
LayoutResultBlock LAYOUT_RESULT;
TubeGridBlock TUBE_GRID;
LayoutHandoverBlock LAYOUT_HANDOVER;

// The load-time contents are built in place by the block's own initialisers
// (every member has one): a temporary of the block would not fit every stack,
// and a kept empty copy costs as much to read as the block to write.
static const RunReset reset_tube_layout{[] {
    static_assert(std::is_trivially_destructible_v<TubeLayoutBlock>);
    ::new (static_cast<void*>(&TUBE_LAYOUT)) TubeLayoutBlock;
}};
static const RunReset reset_layout_result{[] { LAYOUT_RESULT = {}; }};
static const RunReset reset_layout_handover{[] { LAYOUT_HANDOVER = {}; }};

// The grid holds only numbers whose load-time value is all-zero bytes; it is
// cleared in place, as a temporary of its size would not fit every stack.
static const RunReset reset_tube_grid{[] { clear_run_block(TUBE_GRID); }};
