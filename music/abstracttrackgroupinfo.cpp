/*
 * Shows one group of tracks under a header and refills the same widgets at each setData. The
 * constructor makes the track actions and the default cover first, because the layout built next
 * takes the play buttons and the row list from trackActions. setData then stores the header
 * values, replaces the rows and starts the cover fetch, whose image arrives later in
 * slot_loadImage.
 */
#include "music/abstracttrackgroupinfo.h"

#include "core/deviceapi.h"
#include "core/jsonutil.h"
#include "music/musiclibraryquery.h"
#include "music/proc_musictrackactions.h"
#include "widget/coverfetcher.h"
#include "widget/customlistwidget.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

const int TRACKGROUP_COVER_SIDE = 300;
const QString TRACKGROUP_DEFAULT_COVER = QStringLiteral(":/images/def_mus_300.png");

// Source kinds whose cover path is a whole address, not a path on the
// device's file server.
bool trackGroupCoverIsAddress(int p_sourceKind)
{
    return p_sourceKind == 2 || p_sourceKind == 3 || p_sourceKind == 17;
}

} // namespace

AbstractTrackGroupInfo::AbstractTrackGroupInfo(const Texts &p_texts, QWidget *parent)
    : QWidget(parent)
    , covers(new CoverFetcher(this))
{
    setInit();
    setUIControl(p_texts);
}

void AbstractTrackGroupInfo::setInit()
{
    trackActions = new Proc_MusicTrackActions(Proc_MusicTrackActions::PlaylistStyle::List, this);
    // Kept for the page's lifetime, as showCover puts it back at every visit.
    pixmap_default = UiUtil::loadPixmap(TRACKGROUP_DEFAULT_COVER);
}

void AbstractTrackGroupInfo::setUIControl(const Texts &p_texts)
{
    // The header's labels are made without a parent; they get one when the layouts that hold them
    // are installed on the page.
    lb_cover = new QLabel();
    lb_cover->setObjectName(QStringLiteral("lb_cover"));
    lb_cover->setFixedSize(TRACKGROUP_COVER_SIDE, TRACKGROUP_COVER_SIDE);
    lb_cover->setPixmap(pixmap_default);

    lb_title = new QLabel();
    lb_title->setObjectName(QStringLiteral("lb_title"));
    lb_title->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:30px;"));
    lb_title->setContentsMargins(18, 0, 0, 0);
    lb_subTitle = new QLabel();
    lb_subTitle->setObjectName(QStringLiteral("lb_subTitle"));
    lb_subTitle->setStyleSheet(QStringLiteral("color:#E6E6E6;font-size:20px;"));
    lb_subTitle->setContentsMargins(18, 10, 0, 0);

    auto *vl_text = new QVBoxLayout();
    vl_text->setContentsMargins(0, 0, 0, 0);
    vl_text->setSpacing(0);
    vl_text->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    vl_text->addWidget(lb_title, 0, Qt::AlignVCenter);
    vl_text->addWidget(lb_subTitle);
    vl_text->addSpacing(30);
    vl_text->addSpacing(10);
    vl_text->addWidget(trackActions->createPlayButtonRow(p_texts.playAll, p_texts.shuffle));
    vl_text->addSpacing(20);

    auto *hl_header = new QHBoxLayout();
    hl_header->setContentsMargins(0, 0, 0, 0);
    hl_header->setSpacing(0);
    hl_header->addWidget(lb_cover);
    hl_header->addSpacing(10);
    hl_header->addLayout(vl_text);

    lb_heading = new QLabel(p_texts.heading);
    lb_heading->setObjectName(QStringLiteral("lb_heading"));
    lb_heading->setStyleSheet(QStringLiteral("font-size:20px;color:#FFFFFF;"));

    // The rows: drawn by the shared file delegate, their buttons answered
    // by the shared track actions.
    listWidget = trackActions->createListWidget();

    auto *vl_page = new QVBoxLayout(this);
    vl_page->setContentsMargins(38, 10, 28, 0);
    vl_page->setSpacing(0);
    vl_page->setAlignment(Qt::AlignTop);
    vl_page->addLayout(hl_header);
    vl_page->addSpacing(30);
    vl_page->addWidget(lb_heading);
    vl_page->addSpacing(10);
    vl_page->addWidget(listWidget);
}

void AbstractTrackGroupInfo::setData(QJsonObject p_jsonData)
{
    // Kind and path are both stored before showCover runs, since coverUrl reads the two together.
    sourceKind = JsonUtil::getInt(p_jsonData, QStringLiteral("op_type"), SOURCE_KIND_DEFAULT);
    coverPath = JsonUtil::getString(p_jsonData, QStringLiteral("op_albumImg"));
    // Favourite answers and row covers of the group shown before are dropped.
    trackActions->clear();
    listWidget->verticalScrollBar()->setValue(0);
    // Entries that are not JSON objects are skipped, so there can be fewer rows than array
    // entries.
    for (const QJsonValue &track : JsonUtil::getJsonArray(p_jsonData, QStringLiteral("op_data")))
        if (track.isObject())
            trackActions->append(track.toObject());
    menuName = JsonUtil::getString(p_jsonData, QStringLiteral("op_mainTitle"));
    subTitle.clear();

    // Emitted once the rows are in place, so a listener already finds the new name, kind and
    // tracks; the cover and the labels follow after it.
    emit signal_changedMenuName(menuName);
    showCover();
    OutsideText::setLabel(lb_title, menuName);
    OutsideText::setLabel(lb_subTitle, subTitle);
}

QUrl AbstractTrackGroupInfo::coverUrl() const
{
    if (coverPath.isEmpty())
        return QUrl();
    // For these kinds a value that does not begin with "http" gives no cover instead of being
    // tried on the device: "covers/a.png" yields an empty address with kind 2, but goes to
    // DeviceApi::fileUrl with kind 14.
    if (trackGroupCoverIsAddress(sourceKind))
        return coverPath.startsWith(QLatin1String("http")) ? MusicLibraryQuery::coverUrl(coverPath) : QUrl();
    return DeviceApi::fileUrl(coverPath);
}

void AbstractTrackGroupInfo::showCover()
{
    // The default goes up first, so the former group's picture is gone at once and nothing more is
    // needed when there is no address to fetch.
    lb_cover->setPixmap(pixmap_default);
    // A fetch still running for the group shown before ends here.
    covers->drop(0);
    const QUrl url = coverUrl();
    if (url.isEmpty() || !url.isValid())
        return;
    covers->fetch(url, [this](const QImage &p_image) { slot_loadImage(p_image); });
}

void AbstractTrackGroupInfo::slot_loadImage(const QImage &p_image)
{
    lb_cover->setPixmap(UiUtil::roundedCover(QPixmap::fromImage(p_image), TRACKGROUP_COVER_SIDE, 4.0, true));
}
