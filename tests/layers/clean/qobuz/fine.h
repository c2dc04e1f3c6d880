#pragma once
// Allowed: qobuz/ builds on the shared service base in service/.
#include "service/abstractproclirkplay.h"
