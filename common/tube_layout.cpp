#include "common/tube_layout.h"

#include "common/run_reset.h"

TubeLayoutBlock TUBE_LAYOUT;

namespace {

// The load-time contents; copied rather than built on the stack, since the
// tube map alone is 160 000 characters.
const TubeLayoutBlock kEmptyLayout{};

}  // namespace

static const RunReset reset_tube_layout{[] { TUBE_LAYOUT = kEmptyLayout; }};
