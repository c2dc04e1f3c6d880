/*
 * Shows the device's play queue of one source at a time and lets the user play, tick and delete
 * its rows. A queue request leads through responseQueue and applyQueue to rebuildRows, which fills
 * the list and starts the thumbnails; an unchanged reply just moves the playing mark. The list
 * rows, list_queueItem, list_thumbnailUrl and the cached reply of the current source share one
 * index, so single rows are taken out through removeRow. Two counters drop late answers:
 * queueGeneration for queue replies and thumbnailGeneration for pictures.
 */
#include "playback/queueplaylist.h"

#include "core/constants.h"
#include "core/deviceapi.h"
#include "core/devicecommandgate.h"
#include "core/devicereadback.h"
#include "core/filedownloader.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "core/sqlitehelper.h"
#include "core/nowplayingstate.h"
#include "playback/abstractqueueservices.h"
#include "widget/clickablelabel.h"
#include "widget/delegate/queueitemdelegate.h"
#include "widget/devicecommandnotice.h"
#include "widget/focustrap.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One source of the panel: its code, icon, queue request and reply keys.
struct QueueSource {
    int type;
    QString code;
    QString icon;
    int itemType; // the kind the row delegate is told ("d_itemType")
    QString endpoint;
    int requestId;
    QString positionKey;
    QString listKey;
    QString playType; // the device's play type of this source's items
};

// The order here is the order of the icons from top to bottom, and the first entry is what
// sourceByType falls back to for an unknown type. The list is built once and kept, so the pointers
// and references the lookups return stay valid.
const QVector<QueueSource> &sources()
{
    static const QVector<QueueSource> list{
        {QueuePlayList::Type_Music, QUEUE_SOURCE_MUSIC, ":/images/q_main_music_icon.png", 0,
         "music_current_playlist", QueuePlayList::Http_QueueMusic, "mCurrentPlayPosition", "mMusicArr",
         PlayType::MUSIC},
        {QueuePlayList::Type_LirkTube, QUEUE_SOURCE_LIRKTUBE, ":/images/q_main_yube_icon.png", 1,
         "youtubePlay.playlist.get", QueuePlayList::Http_QueueLirkTube, "currentPosition", "youtube", PlayType::YOUTUBE},
        {QueuePlayList::Type_Tidal, QUEUE_SOURCE_TIDAL, ":/images/q_tidal_icon.png", 2, "tidalPlay_get_queue",
         QueuePlayList::Http_QueueTidal, "currentPosition", "tidalModeItem", PlayType::TIDAL},
        {QueuePlayList::Type_Bugs, QUEUE_SOURCE_BUGS, ":/images/q_bugs_icon.png", 4, "bugs_get_queue",
         QueuePlayList::Http_QueueBugs, "currentPosition", "tracks", PlayType::BUGS},
        {QueuePlayList::Type_Qobuz, QUEUE_SOURCE_QOBUZ, ":/images/q_qobuz_icon.png", 3, "qobuz_get_queue",
         QueuePlayList::Http_QueueQobuz, "currentPosition", "tracks", PlayType::QOBUZ},
    };
    return list;
}

const QueueSource *sourceByCode(const QString &p_code)
{
    for (const QueueSource &source : sources()) {
        if (source.code == p_code)
            return &source;
    }
    return nullptr;
}

// Finds the source a reply belongs to by its request id, so the ids in the table have to differ; a
// shared id would give the first match.
const QueueSource *sourceByRequestId(int p_id)
{
    for (const QueueSource &source : sources()) {
        if (source.requestId == p_id)
            return &source;
    }
    return nullptr;
}

// Anything other than Bugs and Qobuz becomes Tidal, so callers have to sort out music and LirkTube
// first, as makeRecords, playAt and sendServiceDelete do.
AbstractQueueServices::Service queueServiceOf(int p_type)
{
    if (p_type == QueuePlayList::Type_Bugs)
        return AbstractQueueServices::Service_Bugs;
    if (p_type == QueuePlayList::Type_Qobuz)
        return AbstractQueueServices::Service_Qobuz;
    return AbstractQueueServices::Service_Tidal;
}

const QueueSource &sourceByType(int p_type)
{
    for (const QueueSource &source : sources()) {
        if (source.type == p_type)
            return source;
    }
    return sources().first();
}

// The source that follows the left menu's selected entry (its position).
QString sourceForMenuPosition(int p_position)
{
    switch (p_position) {
    case 3:
        return QUEUE_SOURCE_LIRKTUBE;
    case 5:
        return QUEUE_SOURCE_TIDAL;
    case 6:
        return QUEUE_SOURCE_BUGS;
    case 7:
        return QUEUE_SOURCE_QOBUZ;
    default:
        return QUEUE_SOURCE_MUSIC;
    }
}

// Playing and deleting in the panel's own queues use the same two endpoints and differ in the
// body: for music by playType, for LirkTube by the position key, which is currentPosition to play
// and remotePositionPlay after a delete.
const QString ENDPOINT_MUSIC_PLAY = "music_current_playlist_play";
const QString ENDPOINT_LIRKTUBE_PLAY = "youtubePlay.playlist.delete";
const QString ICON_SELECTED = "#B18658";
const QString ICON_UNSELECTED = "transparent";
const int THUMBNAIL_BATCH = 30;

const char *PROPERTY_THUMBNAIL_GENERATION = "thumbnailGeneration";

// A reply value that may come as a number or as its decimal text.
int intValue(const QJsonValue &p_value, int p_default = 0)
{
    // A missing key or a text such as "abc" makes the conversion fail and yields the default; 7
    // and "7" both give 7.
    bool ok = false;
    const int value = p_value.toVariant().toInt(&ok);
    return ok ? value : p_default;
}

const int QUEUE_BUTTON_FONT_PX = 14;
// Room between the text and the round border on each side.
const int QUEUE_BUTTON_TEXT_MARGIN = 10;

QPushButton *roundTextButton(const QString &p_text, const QString &p_objectName, QWidget *p_parent)
{
    auto *button = new QPushButton(p_text, p_parent);
    button->setObjectName(p_objectName);
    // 62 wide, or wider when the text in the font at hand needs it: a word
    // such as "Complete" must not run over the round border.
    QFont font = button->font();
    // The style sheet that sets the text size is applied further down, so the copy used for
    // measuring gets the same size by hand. A text 55 px wide gives 55 + 20 = 75; one of 30 px
    // gives 50 and the button stays at 62.
    font.setPixelSize(QUEUE_BUTTON_FONT_PX);
    const int textWidth = QFontMetrics(font).horizontalAdvance(p_text);
    button->setFixedSize(qMax(62, textWidth + 2 * QUEUE_BUTTON_TEXT_MARGIN), 26);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QString("#%1 { font-size:%2px; color:#B18658; border:1px solid #B18658; "
                                  "border-radius:13px;  } ")
                              .arg(p_objectName)
                              .arg(QUEUE_BUTTON_FONT_PX));
    FocusRingStyle::setShapeRadius(button, 13);
    FocusRingStyle::setOutline(button, QColor(0xB1, 0x86, 0x58));
    return button;
}

} // namespace

// Builds the panel hidden and asks the device nothing: the first queue request comes from
// showEvent. The read-back leaves rows in edit mode alone, as a rebuild would replace them and
// drop the ticks.
QueuePlayList::QueuePlayList(QWidget *parent) : QWidget(parent), currMenuCode(QUEUE_SOURCE_MUSIC)
{
    setUIControl();
    setFixedWidth(550);
    hide();
    connect(NowPlayingState::getInstance(), &NowPlayingState::signal_itemChanged, this,
            &QueuePlayList::followNowPlaying);
    // What the device did with a press it may have taken, or the queue it
    // could not be asked for: asked again once it answers, while shown.
    readBack = new DeviceReadBack([this] {
        if (isVisible() && !flagEditMode)
            requestQueue();
    }, this);
}

QString QueuePlayList::playingTitle() const
{
    return currPosition >= 0 && currPosition < list_queueItem.size() ? list_queueItem.at(currPosition).title
                                                                      : QString();
}

void QueuePlayList::followNowPlaying()
{
    // While the panel is open its playing mark follows the device to the
    // next item of the source shown; rows being edited stay as they are.
    if (!isVisible() || flagEditMode)
        return;
    const QueueSource *source = sourceByCode(currMenuCode);
    if (source && source->playType == NowPlayingState::getInstance()->current().playType)
        requestQueue();
}

// Builds the widgets before it connects them, and calls setEditMode after that because it touches
// both round buttons, the edit bar, the checkbox and the list, which must exist by then.
void QueuePlayList::setUIControl()
{
    delegate = new QueueItemDelegate(this);
    listWidget = new QListWidget(this);
    listWidget->setItemDelegate(delegate);
    listWidget->setCursor(Qt::PointingHandCursor);
    // Its rows answer the mouse alone: as a Tab stop it took keys that did
    // nothing and showed no mark.
    listWidget->setFocusPolicy(Qt::NoFocus);
    listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget->setStyleSheet("border:none;background-color:#333333;");
    UiUtil::styleScrollBars(listWidget);

    auto *vl_right = new QVBoxLayout;
    vl_right->setContentsMargins(0, 0, 0, 0);
    vl_right->setSpacing(0);
    vl_right->setAlignment(Qt::AlignTop);
    vl_right->addWidget(createTitleBar());
    vl_right->addWidget(createEditBar());
    vl_right->addWidget(listWidget);

    auto *widget_total = new QWidget(this);
    widget_total->setObjectName("widget_total");
    widget_total->setStyleSheet("#widget_total { background-color:#333333;border-top-left-radius:15px;"
                                "border-bottom-left-radius:15px;  }");
    widget_total->setFixedWidth(550);
    auto *hl_total = new QHBoxLayout(widget_total);
    hl_total->setContentsMargins(0, 0, 0, 0);
    hl_total->setSpacing(0);
    hl_total->addWidget(createIconColumn());
    hl_total->addLayout(vl_right);

    auto *vl_panel = new QVBoxLayout(this);
    vl_panel->setContentsMargins(0, 0, 0, 0);
    vl_panel->setSpacing(0);
    vl_panel->addWidget(widget_total);

    connect(delegate, &QueueItemDelegate::signal_clickedBtn, this, &QueuePlayList::slot_delegateClicked);
    connect(btn_edit, &QPushButton::clicked, this, &QueuePlayList::slot_clickedEdit);
    connect(btn_ok, &QPushButton::clicked, this, &QueuePlayList::slot_clickedEdit);
    connect(btn_delete, &QPushButton::clicked, this, &QueuePlayList::slot_clickedDelete);
    // The clicked signal, unlike toggled, is not emitted by setChecked, so updateAllSelected and
    // setEditMode can set the box without running this slot.
    connect(checkbox_allSelected, &QCheckBox::clicked, this, &QueuePlayList::slot_clickedAllSelected);
    setEditMode(false);
    // The page under the panel gets no keys while it is open.
    auto *trap = new FocusTrap(this);
    connect(trap, &FocusTrap::signal_escaped, this, &QueuePlayList::signal_escaped);
}

QWidget *QueuePlayList::createTitleBar()
{
    auto *widget_top = new QWidget(this);
    widget_top->setObjectName("widget_top");
    widget_top->setStyleSheet("#widget_top { border-bottom:1px solid #5A5A5A; }");
    auto *label_title = new QLabel(tr("Playlist", "title of the play queue panel"), widget_top);
    label_title->setStyleSheet("font-size:20px;color:#FFFFFF;");
    btn_ok = roundTextButton(tr("Complete"), "btn_ok", widget_top);
    btn_edit = roundTextButton(tr("Edit"), "btn_edit", widget_top);

    auto *hl_top = new QHBoxLayout(widget_top);
    hl_top->setContentsMargins(12, 25, 15, 18);
    hl_top->setSpacing(0);
    hl_top->addWidget(label_title);
    hl_top->addStretch();
    hl_top->addWidget(btn_ok);
    hl_top->addWidget(btn_edit);
    return widget_top;
}

QWidget *QueuePlayList::createEditBar()
{
    widget_editMode = new QWidget(this);
    widget_editMode->setObjectName("widget_editMode");
    widget_editMode->setStyleSheet("#widget_editMode { border-bottom:1px solid #494949; }");
    checkbox_allSelected = new QCheckBox(tr("Select All"), widget_editMode);
    checkbox_allSelected->setObjectName("checkbox_allSelected");
    checkbox_allSelected->setFixedHeight(50);
    checkbox_allSelected->setCursor(Qt::PointingHandCursor);
    checkbox_allSelected->setStyleSheet(
        "#checkbox_allSelected { background-color:transparent;font-size:16px;color:#CCCCCC;spacing:0px;"
        "font:bold;}QCheckBox::indicator:unchecked { image: url(:images/playlist/list_check_off.png);}"
        "QCheckBox::indicator:checked { image: url(:images/playlist/list_check_on.png);}");
    UiUtil::keepRingOffLabel(checkbox_allSelected);
    btn_delete = new QPushButton(tr("Delete"), widget_editMode);
    btn_delete->setFixedSize(70, 50);
    btn_delete->setCursor(Qt::PointingHandCursor);
    btn_delete->setStyleSheet("color:#CCCCCC;font-size:16px;font:bold;background-color:transparent;border:0px;");

    auto *hl_edit = new QHBoxLayout(widget_editMode);
    hl_edit->setContentsMargins(0, 0, 10, 0);
    hl_edit->setSpacing(0);
    hl_edit->addWidget(checkbox_allSelected);
    hl_edit->addStretch();
    hl_edit->addWidget(btn_delete);
    return widget_editMode;
}

QWidget *QueuePlayList::createIconColumn()
{
    auto *widget_menuIcon = new QWidget(this);
    widget_menuIcon->setObjectName("widget_menuIcon");
    widget_menuIcon->setFixedWidth(50);
    widget_menuIcon->setStyleSheet("#widget_menuIcon { background-color:#4D4D4D;border-top-left-radius:15px;"
                                   "border-bottom-left-radius:15px; }");
    auto *vl_icon = new QVBoxLayout(widget_menuIcon);
    vl_icon->setContentsMargins(0, 30, 0, 0);
    vl_icon->setSpacing(10);
    vl_icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    for (const QueueSource &source : sources()) {
        auto *icon = new ClickableLabel(widget_menuIcon);
        icon->setImageResource(source.icon);
        icon->setFixedSize(30, 60);
        icon->setAlignment(Qt::AlignCenter);
        icon->setProperty("currMenuCode", source.code);
        icon->setStyleSheet(QString("background-color:%1;border-radius:15px;")
                                .arg(source.code == QUEUE_SOURCE_MUSIC ? ICON_SELECTED : ICON_UNSELECTED));
        connect(icon, &ClickableLabel::signal_clicked, this, &QueuePlayList::slot_changedQueueMenu);
        vl_icon->addWidget(icon);
        list_icon.append(icon);
    }
    return widget_menuIcon;
}

// Swaps the colour word inside the existing style text, so the rest of the style stays. An icon
// that already has the right colour contains nothing to replace. This relies on neither word
// appearing anywhere else in the icon's style.
void QueuePlayList::selectSourceIcon(const QString &p_code)
{
    for (ClickableLabel *icon : list_icon) {
        QString style = icon->styleSheet();
        if (icon->property("currMenuCode").toString() == p_code)
            style.replace(ICON_UNSELECTED, ICON_SELECTED);
        else
            style.replace(ICON_SELECTED, ICON_UNSELECTED);
        icon->setStyleSheet(style);
    }
}

void QueuePlayList::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

// flagSetMenuOnShow asks for the source that fits the current main menu entry and is used up by
// one showing. With or without it, opening the panel leaves edit mode and requests the queue
// afresh.
void QueuePlayList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (flagSetMenuOnShow) {
        changeSource(sourceForMenuPosition(global.currMainMenuCode));
        flagSetMenuOnShow = false;
    }
    leaveEditAndRequest();
}

// A source picked by hand clears flagSetMenuOnShow, so the next showing keeps it unless the flag
// is set again. Clicking the icon of the current source keeps the rows and just asks the device
// again.
void QueuePlayList::slot_changedQueueMenu()
{
    const auto *icon = qobject_cast<ClickableLabel *>(sender());
    if (!icon)
        return;
    changeSource(icon->property("currMenuCode").toString());
    flagSetMenuOnShow = false;
    leaveEditAndRequest();
}

// Sends no request itself; both callers follow with leaveEditAndRequest. The icon is coloured even
// when the source stays the same, while caches and rows are dropped for a real change alone.
// clearRows also raises thumbnailGeneration, so pictures still on their way for the former source
// are ignored.
void QueuePlayList::changeSource(const QString &p_code)
{
    selectSourceIcon(p_code);
    if (p_code == currMenuCode)
        return;
    // The rows of the former source go at once: a click on one of them must
    // never act on the new source's queue.
    clearCaches();
    clearRows();
    currMenuCode = p_code;
}

void QueuePlayList::leaveEditAndRequest()
{
    setEditMode(false);
    requestQueue();
}

// ---- Queue requests and replies ----

void QueuePlayList::requestQueue()
{
    const QueueSource *source = sourceByCode(currMenuCode);
    if (!source || global.device.getDeviceIP().isEmpty())
        return;
    // A newer request makes older ones stale: with 4 and 5 both under way, the reply carrying 4 no
    // longer equals queueGeneration and is dropped, whichever arrives first.
    const int generation = ++queueGeneration;
    auto *network = NetworkHttp::create(this, [this, generation](const HttpResult &p_result) {
        responseQueue(p_result, generation);
    });
    network->request(source->requestId, DeviceApi::controlUrl(source->endpoint).toString(), QJsonObject(), true,
                     false);
}

void QueuePlayList::responseQueue(const HttpResult &p_result, int p_generation)
{
    // Only the answer to the latest request, for the source shown, fills the rows.
    const QueueSource *source = sourceByRequestId(p_result.id);
    if (!source || p_generation != queueGeneration || source->code != currMenuCode)
        return;
    // Held back, the device's queue was not asked: the rows stay as they
    // were until it answers again.
    if (p_result.failure == HttpResult::Failure::Withheld) {
        readBack->readAfterOutage();
        return;
    }
    applyQueue(source->type, p_result.json);
}

// Sends the play command of a music or LirkTube row; p_row gets the mark once the command is
// taken. The source code is copied at the press, so an answer that comes after a switch to another
// queue marks nothing there.
void QueuePlayList::sendPlay(int p_id, const QString &p_endpoint, const QJsonObject &p_body, int p_row)
{
    const QString code = currMenuCode;
    auto *network = NetworkHttp::create(this, [this, code, p_row](const HttpResult &p_result) {
        // The mark follows what the device took: a press refused leaves
        // it; one unanswered is read back, one held back once the device
        // answers again (it may have moved on meanwhile).
        if (!p_result.ok)
            DeviceCommandNotice::failed(this, p_result);
        const DeviceReadBack::Outcome outcome = DeviceReadBack::outcomeOf(p_result);
        if (outcome == DeviceReadBack::Outcome::Unknown)
            readBack->readWhenAnswering();
        else if (p_result.failure == HttpResult::Failure::Withheld)
            readBack->readAfterOutage();
        else if (outcome == DeviceReadBack::Outcome::Taken && code == currMenuCode && !flagEditMode)
            markPlaying(p_row);
    });
    network->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_body, true, false);
}

// Sends a change of the queue; without a device address nothing goes out. The answer ends in
// slot_responseHttp, which reads the queue back.
void QueuePlayList::requestDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body)
{
    if (global.device.getDeviceIP().isEmpty())
        return;
    auto *network = NetworkHttp::create(this, &QueuePlayList::slot_responseHttp);
    network->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_body, true, false);
}

void QueuePlayList::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // The content of the reply is not looked at: the queue is requested again, so the device's own
    // list decides what the rows show. In edit mode no request follows and the ticks stay.
    Q_UNUSED(p_jsonObject)
    if ((p_id == Http_ModifyMusic || p_id == Http_ModifyLirkTube) && !flagEditMode)
        requestQueue();
}

// Handles a reply in one of three ways: a refusal (flagOk false) empties rows and cache, a changed
// list rebuilds them, an equal one keeps them and moves the mark. A reply without flagOk is not a
// refusal. Without the position key the position is -1 and no row is marked.
void QueuePlayList::applyQueue(int p_type, const QJsonObject &p_reply)
{
    const QueueSource &source = sourceByType(p_type);
    if (p_reply.contains("flagOk") && !p_reply.value("flagOk").toBool()) {
        clearRows();
        cacheOf(source.code) = QJsonArray();
        markPlaying(-1);
        return;
    }
    int position = -1;
    if (p_reply.contains(source.positionKey))
        position = intValue(p_reply.value(source.positionKey), -1);
    if (p_reply.contains(source.listKey)) {
        const QJsonArray entries = p_reply.value(source.listKey).toArray();
        const QJsonArray &cache = cacheOf(source.code);
        // An empty cache is taken as changed, so the first list after a source change goes through
        // rebuildRows. Rows of an equal list keep their pictures, since no thumbnail is requested
        // again.
        if (cache.isEmpty() || cache != entries) {
            currPosition = position;
            rebuildRows(p_type, entries);
            return;
        }
    }
    // An unchanged queue keeps its rows; the mark follows the device's position.
    markPlaying(position);
}

// Expects currPosition to hold the new position already. clearRows comes first because it resets
// the thumbnail list this loop fills; requestThumbnails comes last because it needs the rows to
// point at. A position past the end marks no row and is set back to -1.
void QueuePlayList::rebuildRows(int p_type, const QJsonArray &p_entries)
{
    clearRows();
    cacheOf(sourceByType(p_type).code) = p_entries;
    list_queueItem = makeRecords(p_type, p_entries);
    for (int i = 0; i < list_queueItem.size(); ++i) {
        list_queueItem[i].isPlay = (i == currPosition);
        list_thumbnailUrl.append(thumbnailUrl(list_queueItem.at(i).thumbnail));
        appendRow(i);
    }
    if (currPosition >= list_queueItem.size())
        currPosition = -1;
    requestThumbnails();
}

// Gives one record per entry, even if an entry has no usable data or no service object is there;
// blank records are kept so that record 5 still stands for position 5 of the device's queue.
QList<QueuePlayList::QueueItemData> QueuePlayList::makeRecords(int p_type, const QJsonArray &p_entries) const
{
    if (p_type == Type_Music)
        return records_music(p_entries);
    QList<QueueItemData> records;
    for (const QJsonValue &value : p_entries) {
        const QJsonObject entry = value.toObject();
        QueueItemData record;
        record.type = p_type;
        if (p_type == Type_LirkTube) {
            record.title = entry.value("title").toString();
            record.artist = entry.value("channelName").toString();
            record.thumbnail = entry.value("thumbnailUrl").toString();
        } else if (AbstractQueueServices *services = AbstractQueueServices::services()) {
            const AbstractQueueServices::RowText text = services->rowText(queueServiceOf(p_type), entry);
            record.title = text.title;
            record.artist = text.artist;
            record.thumbnail = text.thumbnail;
        }
        records.append(record);
    }
    return records;
}

QList<QueuePlayList::QueueItemData> QueuePlayList::records_music(const QJsonArray &p_entries) const
{
    // The library's own cover of a song, when the local database has one;
    // the database is opened once for the whole reply, and only if needed.
    SqliteHelper sqlite;
    int flagOpen = -1; // -1 not tried, 0 failed, 1 open
    // Looks up the library's cover and falls back to p_default if the database is missing, does
    // not open, or has no row for the album. flagOpen keeps the outcome of the first attempt, so a
    // failed open is not tried again for the next song.
    const auto libraryCover = [&](int p_albumId, const QString &p_default) {
        if (flagOpen < 0) {
            // No copy of the library yet: nothing to open (and nothing to create).
            const bool flagExists = QFileInfo(SqliteHelper::pathLirk()).size() > 0;
            flagOpen = flagExists && sqlite.addConnectionLirk().type() == QSqlError::NoError ? 1 : 0;
        }
        QVariantList rows;
        if (flagOpen == 1 && sqlite.exec("SELECT album_art FROM album_art WHERE album_id = ?", rows, {p_albumId})
            && !rows.isEmpty() && rows.first().toMap().contains("album_art"))
            return rows.first().toMap().value("album_art").toString();
        return p_default;
    };

    QList<QueueItemData> records;
    for (const QJsonValue &value : p_entries) {
        const QJsonObject entry = value.toObject();
        QueueItemData record;
        record.type = Type_Music;
        if (entry.value("isDirect").toBool()) {
            if (entry.contains("mDirectFileInfo")) {
                const QJsonObject file = entry.value("mDirectFileInfo").toObject();
                const QString host = file.value("ip").toString().remove('?');
                record.isDirect = true;
                // A file of another host is a shared one; a network share (with
                // its own parameter path) never is.
                if (file.contains("smbParamPath") && file.value("smbParamPath").toString().isEmpty()
                    && !host.isEmpty())
                    record.isShare = host != global.device.getDeviceID();
                record.title = file.value("name").toString();
                record.thumbnail = file.value("thumbnail").toString();
            }
        } else if (entry.contains("mMusicSongInfo")) {
            const QJsonObject song = entry.value("mMusicSongInfo").toObject();
            record.title = song.value("title").toString();
            record.artist = song.value("artist").toString();
            const QString art = song.value("album_art").toString();
            record.thumbnail = art.isEmpty() ? art : libraryCover(intValue(song.value("album_id")), art);
        }
        records.append(record);
    }
    if (flagOpen == 1)
        sqlite.close();
    return records;
}

void QueuePlayList::clearRows()
{
    listWidget->clear();
    list_queueItem.clear();
    resetThumbnails();
}

// Rows start unticked and take the current edit mode. The default picture stays until
// slot_thumbnailDownloaded replaces it, and remains when the item has no valid address or its
// bytes do not decode.
void QueuePlayList::appendRow(int p_index)
{
    const QueueItemData &record = list_queueItem.at(p_index);
    const QVariantMap map{
        {KEY_QUEUE_INDEX, p_index},
        {KEY_QUEUE_EDIT_MODE, flagEditMode},
        {KEY_QUEUE_CHECKED, false},
        {KEY_QUEUE_TITLE, record.title},
        {KEY_QUEUE_ARTIST, record.artist},
        {KEY_QUEUE_DIRECT, record.isDirect},
        {KEY_QUEUE_SHARE, record.isShare},
        {KEY_QUEUE_PLAY, record.isPlay},
        {KEY_QUEUE_ITEM_TYPE, sourceByType(record.type).itemType},
    };
    auto *item = new QListWidgetItem;
    item->setData(Qt::UserRole, map);
    item->setData(Qt::DecorationRole,
                  QPixmap(record.type == Type_LirkTube ? ":images/def_tube_60.png" : ":images/def_mus_60.png"));
    listWidget->addItem(item);
}

// ---- Thumbnails ----

QUrl QueuePlayList::thumbnailUrl(const QString &p_thumbnail) const
{
    // A text starting with "http" is taken as a full address and must parse with the scheme http
    // or https; an invalid QUrl stands for no picture, which requestThumbnails counts as finished.
    if (p_thumbnail.startsWith("http")) {
        const QUrl url(p_thumbnail);
        return (url.isValid() && (url.scheme() == "http" || url.scheme() == "https")) ? url : QUrl();
    }
    // A path on the device's file server; anything else has no picture.
    return DeviceApi::fileUrl(p_thumbnail);
}

void QueuePlayList::resetThumbnails()
{
    // Downloads already under way are not cancelled here; the raised generation makes their
    // results be ignored when they arrive.
    ++thumbnailGeneration;
    list_thumbnailUrl.clear();
    thumbnailRows.clear();
    thumbnailNextStart = 0;
    thumbnailStarted = 0;
    thumbnailFinished = 0;
}

// Works through the list in batches: 70 rows give 0 to 29, 30 to 59 and 60 to 69. It returns while
// pictures of a batch are under way, and slot_thumbnailDownloaded calls it again after the last
// one; thumbnailNextStart remembers where to go on.
void QueuePlayList::requestThumbnails()
{
    // A batch whose pictures all lack an address is finished at once: go on.
    while (thumbnailNextStart < list_thumbnailUrl.size()) {
        thumbnailStarted = 0;
        thumbnailFinished = 0;
        int i = thumbnailNextStart;
        for (; i < list_thumbnailUrl.size() && thumbnailStarted < THUMBNAIL_BATCH; ++i) {
            ++thumbnailStarted;
            const QUrl url = list_thumbnailUrl.at(i);
            if (!url.isValid()) {
                ++thumbnailFinished;
                continue;
            }
            auto *downloader = new FileDownloader(this);
            downloader->setProperty("filedown_index", i);
            downloader->setProperty(PROPERTY_THUMBNAIL_GENERATION, thumbnailGeneration);
            // A persistent index moves with its row when rows above are deleted and turns invalid
            // when its own row goes, so a late picture does not land on the wrong item.
            thumbnailRows.insert(downloader, QPersistentModelIndex(listWidget->model()->index(i, 0)));
            connect(downloader, &FileDownloader::downloaded, this, &QueuePlayList::slot_thumbnailDownloaded);
            downloader->setImageURL(url);
        }
        thumbnailNextStart = i;
        if (thumbnailFinished < thumbnailStarted)
            return;
    }
}

void QueuePlayList::slot_thumbnailDownloaded()
{
    auto *downloader = qobject_cast<FileDownloader *>(sender());
    if (!downloader)
        return;
    // Released and taken out of the map before the generation check, so that outdated downloads
    // are cleaned up as well.
    downloader->deleteLater();
    const QPersistentModelIndex row = thumbnailRows.take(downloader);
    if (downloader->property(PROPERTY_THUMBNAIL_GENERATION).toInt() != thumbnailGeneration)
        return;
    ++thumbnailFinished;

    // The row may have moved up or gone since the download started.
    if (row.isValid()) {
        QImage image;
        if (image.loadFromData(downloader->downloadedData())) {
            const bool flagWide = list_queueItem.value(row.row()).type == Type_LirkTube;
            const QSize size = flagWide ? QSize(60, 33) : QSize(60, 60);
            listWidget->item(row.row())->setData(
                Qt::DecorationRole,
                QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        }
    }
    // Pictures that fail to decode and rows that have gone are counted above too, otherwise one of
    // them would hold up the next batch.
    if (thumbnailFinished == thumbnailStarted)
        requestThumbnails();
}

// ---- Rows ----

QVariantMap QueuePlayList::rowMap(int p_row) const
{
    return listWidget->item(p_row)->data(Qt::UserRole).toMap();
}

void QueuePlayList::setRowMap(int p_row, const QVariantMap &p_map)
{
    listWidget->item(p_row)->setData(Qt::UserRole, p_map);
}

// The map comes out of the item as a copy, so a change has to be stored back. An equal value ends
// early and the item sees no data change.
void QueuePlayList::setRowValue(int p_row, const QString &p_key, const QVariant &p_value)
{
    QVariantMap map = rowMap(p_row);
    if (map.value(p_key) == p_value)
        return;
    map.insert(p_key, p_value);
    setRowMap(p_row, map);
}

bool QueuePlayList::isRowChecked(int p_row) const
{
    return rowMap(p_row).value(KEY_QUEUE_CHECKED).toBool();
}

// A position outside the rows, such as 0 in an empty list, becomes -1. The record and the row map
// both hold the mark and are set together here, which needs as many records as rows.
void QueuePlayList::markPlaying(int p_position)
{
    // At most one row is marked, and it is the row at the current position.
    currPosition = (p_position >= 0 && p_position < listWidget->count()) ? p_position : -1;
    for (int i = 0; i < listWidget->count(); ++i) {
        list_queueItem[i].isPlay = (i == currPosition);
        setRowValue(i, KEY_QUEUE_PLAY, i == currPosition);
    }
}

// Brings the stored indexes in line after a removal: of rows 0 to 3 without row 1, the last two
// still say 2 and 3 and become 1 and 2.
void QueuePlayList::renumberRows()
{
    for (int i = 0; i < listWidget->count(); ++i)
        setRowValue(i, KEY_QUEUE_INDEX, i);
}

// Keeps the parallel lists in step; the caller still has to renumber the rows and set the mark.
// takeItem hands over the item, so it is deleted here.
void QueuePlayList::removeRow(int p_row)
{
    delete listWidget->takeItem(p_row);
    list_queueItem.removeAt(p_row);
    cacheOf(currMenuCode).removeAt(p_row);
    if (p_row < list_thumbnailUrl.size())
        list_thumbnailUrl.removeAt(p_row);
    // A removed row ahead of the next batch shifts its start: with 30 next and row 4 gone, the
    // first picture not yet requested is now at 29.
    if (p_row < thumbnailNextStart)
        --thumbnailNextStart;
}

// Sets the box from the ticks on the rows, so unticking one row of a fully ticked list clears it.
// An empty list counts as not fully selected.
void QueuePlayList::updateAllSelected()
{
    int checked = 0;
    for (int i = 0; i < listWidget->count(); ++i)
        checked += isRowChecked(i) ? 1 : 0;
    flagAllSelected = listWidget->count() > 0 && checked == listWidget->count();
    checkbox_allSelected->setChecked(flagAllSelected);
}

QJsonArray &QueuePlayList::cacheOf(const QString &p_code)
{
    if (p_code == QUEUE_SOURCE_LIRKTUBE)
        return jsonArr_lirkTube;
    if (p_code == QUEUE_SOURCE_TIDAL)
        return jsonArr_tidal;
    if (p_code == QUEUE_SOURCE_BUGS)
        return jsonArr_bugs;
    if (p_code == QUEUE_SOURCE_QOBUZ)
        return jsonArr_qobuz;
    return jsonArr_music;
}

void QueuePlayList::clearCaches()
{
    jsonArr_music = QJsonArray();
    jsonArr_lirkTube = QJsonArray();
    jsonArr_tidal = QJsonArray();
    jsonArr_bugs = QJsonArray();
    jsonArr_qobuz = QJsonArray();
}

int QueuePlayList::currType() const
{
    const QueueSource *source = sourceByCode(currMenuCode);
    return source ? source->type : Type_Music;
}

// ---- Editing and play from a row ----

void QueuePlayList::keepServiceProc(QObject *p_proc)
{
    // One play-on-device object per request; those whose requests have been
    // answered are released here, so they do not pile up while the panel lives.
    for (auto it = list_serviceProc.begin(); it != list_serviceProc.end();) {
        // An object counts as busy while it has a NetworkHttp child. The new one is appended after
        // this sweep, so the sweep cannot drop it before its requests exist.
        if (*it && !(*it)->findChildren<NetworkHttp *>().isEmpty()) {
            ++it;
            continue;
        }
        if (*it)
            (*it)->deleteLater();
        it = list_serviceProc.erase(it);
    }
    if (p_proc)
        list_serviceProc.append(p_proc);
}

// Switching in either direction clears the ticks, so the delete methods collect the ticked rows
// before they call this.
void QueuePlayList::setEditMode(bool p_flagOn)
{
    flagEditMode = p_flagOn;
    btn_edit->setVisible(!p_flagOn);
    btn_ok->setVisible(p_flagOn);
    widget_editMode->setVisible(p_flagOn);
    flagAllSelected = false;
    checkbox_allSelected->setChecked(false);
    for (int i = 0; i < listWidget->count(); ++i) {
        QVariantMap map = rowMap(i);
        map.insert(KEY_QUEUE_EDIT_MODE, p_flagOn);
        map.insert(KEY_QUEUE_CHECKED, false);
        setRowMap(i, map);
    }
}

void QueuePlayList::slot_clickedEdit()
{
    setEditMode(!flagEditMode);
}

// The flag, not the box's own state, decides, and the box is then set to match it.
// updateAllSelected clears the flag for a partly ticked list, so one click there ticks the
// remaining rows too.
void QueuePlayList::slot_clickedAllSelected()
{
    flagAllSelected = !flagAllSelected;
    checkbox_allSelected->setChecked(flagAllSelected);
    for (int i = 0; i < listWidget->count(); ++i)
        setRowValue(i, KEY_QUEUE_CHECKED, flagAllSelected);
}

void QueuePlayList::slot_delegateClicked(int p_index, int p_btnType)
{
    if (p_index < 0 || p_index >= listWidget->count())
        return;
    switch (p_btnType) {
    case QueueItemDelegate::BtnPlay:
        playAt(p_index);
        break;
    case QueueItemDelegate::BtnTrash:
        // Edit mode is tested first, so isHeldBack and the notice it raises are not reached
        // outside it. The own queues are sent back as a whole list, while the services are told
        // which positions to delete.
        if (!flagEditMode || isHeldBack())
            break;
        if (currType() == Type_Music || currType() == Type_LirkTube)
            deleteRow(p_index);
        else
            deleteRow_service(p_index);
        break;
    case QueueItemDelegate::BtnCheck:
        setRowValue(p_index, KEY_QUEUE_CHECKED, !isRowChecked(p_index));
        updateAllSelected();
        break;
    default:
        break;
    }
}

void QueuePlayList::playAt(int p_row)
{
    // The mark moves once the device took the press, not at the press.
    if (p_row < 0 || p_row >= listWidget->count() || global.device.getDeviceIP().isEmpty())
        return;
    const QString token = global.device.getDeviceLirkToken();
    switch (list_queueItem.at(p_row).type) {
    case Type_Music:
        sendPlay(Http_PlayMusicRow, ENDPOINT_MUSIC_PLAY,
                 {{"playType", "music_current_playlist_only_play"}, {"remotePositionPlay", p_row}, {"lirkToken", token}},
                 p_row);
        break;
    case Type_LirkTube:
        sendPlay(Http_PlayLirkTubeRow, ENDPOINT_LIRKTUBE_PLAY,
                 {{"youtube", jsonArr_lirkTube}, {"currentPosition", p_row}, {"lirkToken", token}}, p_row);
        break;
    case Type_Tidal:
    case Type_Bugs:
    case Type_Qobuz:
        if (AbstractQueueServices *services = AbstractQueueServices::services()) {
            const int type = list_queueItem.at(p_row).type;
            const QJsonObject item = cacheOf(sourceByType(type).code).at(p_row).toObject();
            QObject *proc = services->playAt(queueServiceOf(type), p_row, item, this);
            keepServiceProc(proc);
            // The service's own object sends the play; once its requests
            // are over the device's queue tells where it plays.
            NetworkHttp::whenRequestsOver(proc, this, [this] { readBack->readWhenAnswering(); });
        }
        break;
    default:
        break;
    }
}

// Changes the view first and then sends the remaining list. With row 3 playing, deleting row 1
// gives position 2; deleting row 3 itself leaves 3, now the following track, or gives 0 if it was
// the last row.
void QueuePlayList::deleteRow(int p_row)
{
    const int played = currPosition;
    removeRow(p_row);
    const QJsonArray &remaining = cacheOf(currMenuCode);
    // The track that follows a deleted playing row takes its place; past the
    // end the queue starts again at its first track.
    int position = (p_row < played) ? played - 1 : played;
    if (position >= remaining.size())
        position = 0;
    renumberRows();
    markPlaying(position);
    deleteSelected(position, remaining);
}

void QueuePlayList::deleteRow_service(int p_row)
{
    // Count and entry are taken before removeRow, since the service is told the size and the
    // position from before the delete.
    const int total = cacheOf(currMenuCode).size();
    const QJsonObject item = cacheOf(currMenuCode).at(p_row).toObject();
    const int played = currPosition;
    removeRow(p_row);
    int position = (p_row < played) ? played - 1 : played;
    if (position >= listWidget->count())
        position = 0;
    renumberRows();
    markPlaying(position);
    sendServiceDelete(total, QJsonArray{p_row}, QJsonArray{item});
}

// Deletes ask this first, because rows can leave the panel before the device has answered, and a
// command held back would leave the two lists apart. A true result has already called
// noteWithheld, so ask just when a command is about to be sent.
bool QueuePlayList::isHeldBack() const
{
    // The gate holds back every command of the device's control port alike.
    if (!DeviceCommandGate::isWithheld(DeviceApi::controlUrl(ENDPOINT_MUSIC_PLAY)))
        return false;
    DeviceCommandGate::getInstance()->noteWithheld();
    return true;
}

void QueuePlayList::slot_clickedDelete()
{
    if (isHeldBack())
        return;
    if (currType() == Type_Music || currType() == Type_LirkTube)
        deleteChecked_own();
    else
        deleteChecked_service();
}

// Positions are collected in ascending order and refer to the queue before the delete. With row 4
// of 0 to 4 playing and rows 1 and 3 ticked, two rows before it go and position becomes 2. A
// ticked playing row does not count itself, so its place falls to the next kept row.
void QueuePlayList::deleteChecked_service()
{
    QJsonArray &cache = cacheOf(currMenuCode);
    const int total = cache.size();
    const int played = currPosition;
    QJsonArray positions;
    QJsonArray items;
    int position = played;
    for (int i = 0; i < listWidget->count(); ++i) {
        if (!isRowChecked(i))
            continue;
        positions.append(i);
        items.append(cache.at(i));
        if (i < played)
            --position;
    }
    setEditMode(false);
    if (!positions.isEmpty()) {
        // Removed from the last to the first, so the positions still to come stay right.
        for (int k = positions.size() - 1; k >= 0; --k)
            removeRow(positions.at(k).toInt());
        renumberRows();
        sendServiceDelete(total, positions, items);
    }
    // Past the end the mark goes to the first row; with no rows left, markPlaying turns that 0
    // into -1.
    if (position >= listWidget->count())
        position = 0;
    markPlaying(position);
}

// Sends the kept list without touching rows or cache; they change when the device's answer leads
// to a new queue request. With five rows, row 2 playing and rows 0 and 2 ticked, the old rows 1, 3
// and 4 are kept and position is 1, the old row 3.
void QueuePlayList::deleteChecked_own()
{
    const QJsonArray &cache = cacheOf(currMenuCode);
    // The playing track keeps playing; when it is deleted itself, the first
    // kept track after it does.
    int position = currPosition;
    QJsonArray kept;
    for (int i = 0; i < listWidget->count(); ++i) {
        // The size of the kept list at this moment is the number of kept rows before the playing
        // one. That is its new index, or the index of the next kept row if it is ticked itself.
        if (i == currPosition)
            position = kept.size();
        if (!isRowChecked(i))
            kept.append(cache.at(i));
    }
    const int rows = listWidget->count();
    setEditMode(false);
    // Nothing ticked means nothing is sent. A position equal to the size means that no kept row
    // follows, so the first one is used.
    if (kept.size() < rows)
        deleteSelected(position < kept.size() ? position : 0, kept);
}

// Sends the entries that remain, not the deleted ones: under musicArr for music and under youtube
// for LirkTube. For a service source it sends nothing.
void QueuePlayList::deleteSelected(int p_position, const QJsonArray &p_remaining)
{
    const QString token = global.device.getDeviceLirkToken();
    if (currMenuCode == QUEUE_SOURCE_MUSIC) {
        requestDevice(Http_ModifyMusic, ENDPOINT_MUSIC_PLAY,
                      {{"musicArr", p_remaining}, {"playType", "music_current_playlist_modify"},
                       {"remotePositionPlay", p_position}, {"lirkToken", token}});
    } else if (currMenuCode == QUEUE_SOURCE_LIRKTUBE) {
        requestDevice(Http_ModifyLirkTube, ENDPOINT_LIRKTUBE_PLAY,
                      {{"youtube", p_remaining}, {"remotePositionPlay", p_position}, {"lirkToken", token}});
    }
}

// Passes on the count from before the delete, the old positions and their entries; the two arrays
// run in parallel, so entry k of one belongs to entry k of the other. Without a service object, or
// for an own queue, nothing is sent.
void QueuePlayList::sendServiceDelete(int p_totalCnt, const QJsonArray &p_positions, const QJsonArray &p_items)
{
    const int type = currType();
    AbstractQueueServices *services = AbstractQueueServices::services();
    if (services && (type == Type_Tidal || type == Type_Bugs || type == Type_Qobuz))
        keepServiceProc(services->deleteItems(queueServiceOf(type), p_totalCnt, p_positions, p_items, this));
}
