// The record with which every request starts.
#pragma once

#include "chromatix_params.h"

namespace pq {

extern const chromatix_params default_params;

}  // namespace pq
