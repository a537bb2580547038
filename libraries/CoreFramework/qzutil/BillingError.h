#pragma once

namespace qzutil {

// Why a purchase failed. The manager itself reports kBillingErrorNoModule; a store backend
// reports 3 for a product the store does not know and maps its own codes onto 0, 2, 3, 4 and 7.
using BillingError = int;

constexpr BillingError kBillingErrorNoModule = 4;

}  // namespace qzutil
