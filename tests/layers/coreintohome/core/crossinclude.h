#pragma once
// A deliberate break of the layer rule: the layer check must fail on it.
#include "home/homemain.h"
