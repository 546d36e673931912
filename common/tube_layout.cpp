#include "common/tube_layout.h"

#include "common/run_reset.h"

TubeLayoutBlock TUBE_LAYOUT;
LayoutResultBlock LAYOUT_RESULT;
TubeGridBlock TUBE_GRID;
LayoutHandoverBlock LAYOUT_HANDOVER;

namespace {

// The load-time contents; copied rather than built on the stack, since the
// tube map alone is 160 000 characters.
const TubeLayoutBlock kEmptyLayout{};

}  // namespace

static const RunReset reset_tube_layout{[] { TUBE_LAYOUT = kEmptyLayout; }};
static const RunReset reset_layout_result{[] { LAYOUT_RESULT = {}; }};
static const RunReset reset_layout_handover{[] { LAYOUT_HANDOVER = {}; }};

// The grid holds only numbers whose load-time value is all-zero bytes; it is
// cleared in place, as a temporary of its size would not fit every stack.
static const RunReset reset_tube_grid{[] { clear_run_block(TUBE_GRID); }};
