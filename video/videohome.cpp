/*
 * Asks the device for its video albums and lays them out as tiles that wrap with the width. The
 * constructor sends the first request; later ones go through reloadIfEmpty(), which holds back
 * while a request runs or tiles exist. A reply passes the guard's token check, clears
 * flagRequesting and then reaches applyAlbums().
 */
#include "video/videohome.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/httpresult.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "widget/flowlayout.h"
#include "widget/frametilefiller.h"
#include "widget/framevideo.h"

#include <QJsonArray>
#include <QScrollArea>
#include <QVBoxLayout>

VideoHome::VideoHome(QWidget *parent)
    : QWidget(parent)
{
    // Comes first because tileCount() and applyAlbums() use flowLayout, which is made there.
    setUIControl();
    connect(Linker::getInstance(), &Linker::signal_connected, this, &VideoHome::reloadIfEmpty);
    requestAlbums();
}

void VideoHome::setUIControl()
{
    flowLayout = new FlowLayout(0, 0, 15);
    flowLayout->setContentsMargins(0, 0, 0, 0);

    auto *widget_scrollArea = new QWidget();
    widget_scrollArea->setObjectName(QStringLiteral("widget_scrollArea"));
    widget_scrollArea->setContentsMargins(0, 0, 0, 0);
    widget_scrollArea->setLayout(flowLayout);

    auto *scrollArea = new QScrollArea();
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidget(widget_scrollArea);
    // Lets the tile widget follow the width of the view, which is what the flow layout wraps to.
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(scrollArea);
    setContentsMargins(20, 10, 0, 10);
}

int VideoHome::tileCount() const
{
    return flowLayout->count();
}

void VideoHome::reloadIfEmpty()
{
    if (!flagRequesting && tileCount() == 0)
        requestAlbums();
}

void VideoHome::requestAlbums()
{
    flagRequesting = true;
    const auto token = guard.begin();
    const QJsonObject body{{"lirkToken", global.device.getDeviceLirkToken()}, {"pagingCnt", QStringLiteral("50")}};
    NetworkHttp::create(this, [this, token](const HttpResult &p_result) {
                           // A reply whose token is no longer current leaves flagRequesting alone,
                           // since the flag then belongs to a newer request.
                           if (!guard.isCurrent(token))
                               return;
                           flagRequesting = false;
                           applyAlbums(p_result);
                       })
        ->request(HTTP_VIDEO_DATA, DeviceApi::controlUrl(DeviceApi::video_data).toString(), body, true, false);
}

void VideoHome::applyAlbums(const HttpResult &p_result)
{
    const QJsonObject data = p_result.json.value(QLatin1String("data")).toObject();
    // A failed reply or one without mArr leaves the grid empty, so reloadIfEmpty() can ask again.
    // The tile count is tested to keep a filled grid from getting its albums twice.
    if (!p_result.ok || !data.contains(QLatin1String("mArr")) || tileCount() > 0)
        return;
    FrameTileFiller::fill<FrameVideo>(flowLayout, data.value(QLatin1String("mArr")).toArray());
}
