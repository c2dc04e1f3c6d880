#pragma once
// Allowed: a record header reads Qt and core/ only.
#include "core/jsonutil.h"

#include <QString>
