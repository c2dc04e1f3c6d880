// Allowed: a service reads another service's plain records and the login
// dialogs; it may include core/ and widget/.
#include "core/global.h"
#include "login/dialoglogin_fortidal.h"
#include "qobuz/trackitemdata.h"
#include "tidal/convertdata.h"
#include "widget/optmoretypes.h"
