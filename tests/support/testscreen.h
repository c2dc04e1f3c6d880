#pragma once
// The offscreen platform has one 800 x 600 screen; tests of window placement
// need room like a real desktop's.
#include <QRect>

namespace TestScreen {

// Gives the primary screen this geometry and free area (the area left by
// task bars); takes effect at once.
void setPrimaryGeometry(const QRect &p_geometry, const QRect &p_available);
inline void setPrimaryGeometry(const QRect &p_geometry) { setPrimaryGeometry(p_geometry, p_geometry); }

} // namespace TestScreen
