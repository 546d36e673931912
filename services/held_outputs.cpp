#include "services/held_outputs.h"

#include "common/run_reset.h"

namespace {
int g_held = 0;
const RunReset reset_held{[] { g_held = 0; }};
}  // namespace

HeldOutputs::HeldOutputs() { ++g_held; }
HeldOutputs::~HeldOutputs() { --g_held; }
bool outputs_held() { return g_held > 0; }
