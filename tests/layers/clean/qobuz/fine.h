#pragma once
// Allowed: qobuz/ builds on the shared service base in tidal/.
#include "tidal/abstractproclirkplay.h"
