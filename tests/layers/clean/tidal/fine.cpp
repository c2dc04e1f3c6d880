// Allowed: a service reads another service's plain records and the login
// dialogs; it may include core/, widget/ and service/.
#include "core/global.h"
#include "login/dialoglogin_fortidal.h"
#include "service/listrows.h"
#include "service/records/qobuz/trackitemdata.h"
#include "tidal/convertdata.h"
#include "widget/optmoretypes.h"
