#pragma once
// Allowed: widget/ may include core/, widget/ and the services' records.
#include "core/global.h"
#include "service/records/tidal/trackitemdata.h"
#include "widget/uiutil.h"
