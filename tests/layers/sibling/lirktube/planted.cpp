// A deliberate break: a section including a sibling section.
#include "core/global.h"
#include "music/musicmain.h"
