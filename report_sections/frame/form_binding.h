// The page frame's binding by name stands in report/form_binding.h, which the
// writers below the report sections share.
#pragma once

#include "report/form_binding.h"
