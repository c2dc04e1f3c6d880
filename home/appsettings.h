#pragma once
// The settings record moved to core/, where every layer may read it.
#include "core/appsettings.h"
