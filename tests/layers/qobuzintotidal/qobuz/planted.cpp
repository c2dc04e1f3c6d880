// A deliberate break: a service reaching into TIDAL's own section.
#include "service/abstractservicemain.h"
#include "tidal/tidalmain.h"
