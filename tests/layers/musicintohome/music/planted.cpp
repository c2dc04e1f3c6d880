// A deliberate break: a section reaching up into the shell.
#include "home/homemain.h"
#include "widget/topmenubar.h"
