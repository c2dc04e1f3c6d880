#pragma once
// The picture button lives beneath the sections now (the output setting
// dialogs use it too); this name stays for the includes still to move.
#include "widget/remotebtnitem.h"
