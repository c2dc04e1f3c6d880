#pragma once
// What the tile tests stand on: a generated media database as the local
// copy of the device's library, a connected fake device whose file server
// answers a cover for any path, and ways to press a tile's cover buttons.
#include "fakedevice.h"
#include "mediadbgenerator.h"

#include <QJsonArray>
#include <QList>
#include <QStringList>

class FrameWidget;
class ImageLabel;
class QLabel;

namespace TileFixture {

// Writes the library (the default MediaDbSpec) as the local database copy.
bool writeLibrary(QString *p_error = nullptr);
// Starts p_device with cover files and makes it the connected device.
bool startDevice(FakeDevice &p_device);

ImageLabel *coverOf(FrameWidget *p_tile);
QImage coverImage(FrameWidget *p_tile);
// The text labels directly under the tile, top to bottom.
QList<QLabel *> textLabelsOf(FrameWidget *p_tile);
// Presses hover button 0 (fav), 1 (play) or 2 (more) of the tile's cover.
void pressHover(FrameWidget *p_tile, int p_button);
void clickCover(FrameWidget *p_tile);
QStringList titlesOf(const QJsonArray &p_tracks);

} // namespace TileFixture
