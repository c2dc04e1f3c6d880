#pragma once
// Allowed: widget/ may include core/ and widget/.
#include "core/global.h"
#include "widget/uiutil.h"
