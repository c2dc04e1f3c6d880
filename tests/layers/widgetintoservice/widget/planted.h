#pragma once
// A deliberate break: a shared widget reaching up into the service base.
#include "service/records/bugs/trackitemdata.h"
#include "service/listrows.h"
