#include "flanges/bolting_table.h"

// Not built yet: the series tables come with the flange calculations. Until
// then no row is loaded and the columns keep what they hold.
void B_BLTTAB(BoltColumn& /*size*/, BoltColumn& /*area*/, BoltColumn& /*spacing*/, BoltColumn& /*radial*/,
              BoltColumn& /*edge*/, std::int64_t& /*rows*/, ConstWordSpan /*settings*/, float /*series*/,
              float /*design_code*/) {}
