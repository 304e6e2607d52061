#pragma once
// A stored five-tone code as a test reads it.
#include <string>

#include "core/records.h"
#include "core/trim_at_nul.h"

// The code's digits up to its first NUL.
inline std::string CodeOf(const FiveToneCode& c) { return ModShowFreFun::TrimAtNul(c.Code.Raw()); }
