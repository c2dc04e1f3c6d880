// Allowed: the shell includes every room.
#include "intro/introregister.h"
#include "music/musicmain.h"
#include "playback/optmorepopup.h"
