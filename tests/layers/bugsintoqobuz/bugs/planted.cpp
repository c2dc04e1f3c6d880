// A deliberate break: a service reaching into a sibling service.
#include "qobuz/qobuzmain.h"
#include "service/records/qobuz/albumitemdata.h"
