#include "common/mdmt_data.h"

#include "common/run_reset.h"

MdmtDataBlock MDMT_DATA_BLOCK;

namespace {
const RunReset reset_mdmt_data{[] { MDMT_DATA_BLOCK = {}; }};
}  // namespace
