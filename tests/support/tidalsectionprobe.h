#pragma once
// The TIDAL section's router as the shell makes it, for the tests.
#include "sectionprobe.h"

#include "tidal/tidalmain.h"

using TidalSectionProbe = SectionProbe<tidal::TidalMain>;
