/*
 * Prepares the local library and the connected device for tile tests, then reaches into a tile's
 * widgets by type and object name. The helpers that go through coverOf() need a tile that has a
 * cover, as they use its result unchecked.
 */
#include "tilefixture.h"

#include "core/global.h"
#include "core/sqlitehelper.h"
#include "fakedevicefiles.h"
#include "widget/framewidget.h"
#include "widget/imagelabel.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

namespace TileFixture {

bool writeLibrary(QString *p_error)
{
    QDir().mkpath(QFileInfo(SqliteHelper::pathLirk()).absolutePath());
    return MediaDbGenerator::write(SqliteHelper::pathLirk(), MediaDbSpec(), p_error);
}

bool startDevice(FakeDevice &p_device)
{
    if (!p_device.start())
        return false;
    // The global state is filled in only after start() succeeded, so a failed start leaves it as
    // it was.
    installCoverFiles(p_device.server());
    global.device.setData(p_device.deviceData());
    global.port = p_device.portText();
    global.port_img = p_device.portText();
    global.flagConnected = true;
    return true;
}

ImageLabel *coverOf(FrameWidget *p_tile)
{
    return p_tile->findChild<ImageLabel *>();
}

QImage coverImage(FrameWidget *p_tile)
{
    // Direct children only, so a label nested deeper in the cover is not taken for the picture.
    auto *picture = coverOf(p_tile)->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    return picture->pixmap(Qt::ReturnByValue).toImage();
}

QList<QLabel *> textLabelsOf(FrameWidget *p_tile)
{
    // Labels inside the cover are left out, as they are not direct children of the tile.
    return p_tile->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

void pressHover(FrameWidget *p_tile, int p_button)
{
    // Button 1 is looked up as "btn_1".
    coverOf(p_tile)->findChild<QPushButton *>(QStringLiteral("btn_%1").arg(p_button))->click();
}

void clickCover(FrameWidget *p_tile)
{
    coverOf(p_tile)->findChild<QPushButton *>(QStringLiteral("hoverWidget"))->click();
}

QStringList titlesOf(const QJsonArray &p_tracks)
{
    QStringList titles;
    // A track without a title adds an empty string, so the list keeps the length and order of
    // p_tracks.
    for (const QJsonValue &track : p_tracks)
        titles << track.toObject().value(QStringLiteral("title")).toString();
    return titles;
}

} // namespace TileFixture
