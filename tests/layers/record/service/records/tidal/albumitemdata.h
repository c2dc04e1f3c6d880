#pragma once
// A deliberate break: a plain record header reading a widget header.
#include "core/global.h"
#include "widget/uiutil.h"
