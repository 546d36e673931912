#include "common/tube_layout.h"

#include <type_traits>

#include "common/run_reset.h"

TubeLayoutBlock TUBE_LAYOUT;
LayoutResultBlock LAYOUT_RESULT;
TubeGridBlock TUBE_GRID;
LayoutHandoverBlock LAYOUT_HANDOVER;

// The load-time contents are laid out when the library is built (every
// member has a constant initialiser); a run changes few of its pages, and
// only those are written back.
static constexpr TubeLayoutBlock kTubeLayoutLoaded{};
static const RunReset reset_tube_layout{[] { restore_run_block(TUBE_LAYOUT, kTubeLayoutLoaded); }};
void blank_tube_map(TubeLayoutBlock& layout) {
    static constexpr FixedText<kLayoutRowWidth> kBlankRow;
    for (FixedText<kLayoutRowWidth>& row : layout.tube_map.data)
        if (!(row == kBlankRow)) row.blank();
}

static const RunReset reset_layout_result{[] { LAYOUT_RESULT = {}; }};
static const RunReset reset_layout_handover{[] { LAYOUT_HANDOVER = {}; }};

// The grid holds only numbers whose load-time value is all-zero bytes; it is
// cleared in place, as a temporary of its size would not fit every stack.
static const RunReset reset_tube_grid{[] { clear_run_block(TUBE_GRID); }};
