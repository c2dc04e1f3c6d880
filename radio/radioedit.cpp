/*
 * Lists the user's channels as checkable tiles and deletes the chosen ones after a question. The
 * bar's button and a tile's own button both end in showDeleteConfirm, which differs only by the
 * index it gets. The chosen channel objects are collected there, sent by requestDelete, and the
 * answer comes back through slot_responseHttp to setResultDelete. After a successful delete the
 * other pages are told through the linker and the list is loaded again from the server, so no tile
 * is removed locally.
 */
#include "radio/radioedit.h"

#include "core/dataradio.h"
#include "core/linker.h"
#include "radio/radiochannelgrid.h"
#include "radio/radiorequests.h"
#include "widget/dialogconfirm.h"
#include "widget/flowlayout.h"
#include "widget/imageradiocheckable.h"
#include "widget/toastmsg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const int HTTP_EDIT_CHANNEL_LIST = 99;
const int HTTP_EDIT_DELETE = 98;

} // namespace

RadioEdit::RadioEdit(QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
    , grid(new RadioChannelGrid(20, 0, this))
{
    auto *widget_content = new QWidget();
    widget_content->setContentsMargins(33, 20, 28, 0);
    // The content widget gets its layout before it is handed to the scroll area; Qt would not show
    // it if the layout came later.
    widget_content->setLayout(grid->layout());

    auto *scrollArea = new QScrollArea();
    scrollArea->setWidget(widget_content);
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("border:0px;"));

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(createCheckBar());
    vl_total->addWidget(scrollArea);
}

QWidget *RadioEdit::createCheckBar()
{
    checkBox = new QCheckBox(tr("Select All"));
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setStyleSheet(QStringLiteral(
        "#checkBox {background-color:transparent;font-size:18px;color:#E6E6E6;spacing:0px;}"
        "QCheckBox::indicator:unchecked { image: url(:images/list_check_off.png);}"
        "QCheckBox::indicator:checked { image: url(:images/list_check_on.png);}"));
    checkBox->setCursor(Qt::PointingHandCursor);
    checkBox->setFixedHeight(50);
    connect(checkBox, &QCheckBox::stateChanged, this, &RadioEdit::slot_checkedChanged);

    btn_delete = new QPushButton(tr("Delete"));
    btn_delete->setStyleSheet(QStringLiteral("background-color:transparent;font-size:18px;color:#FFFFFF;border:0px;"));
    btn_delete->setCursor(Qt::PointingHandCursor);
    connect(btn_delete, &QPushButton::clicked, this, &RadioEdit::slot_clickedDel);

    auto *widget_check = new QWidget();
    widget_check->setObjectName(QStringLiteral("wg_check"));
    widget_check->setContentsMargins(0, 0, 0, 0);
    widget_check->setStyleSheet(QStringLiteral("#wg_check {background-color:#171717;}"));
    widget_check->setAttribute(Qt::WA_StyledBackground);
    auto *hl_check = new QHBoxLayout(widget_check);
    hl_check->setContentsMargins(21, 10, 21, 10);
    hl_check->setSpacing(0);
    hl_check->addWidget(checkBox);
    hl_check->addStretch(1);
    hl_check->addWidget(btn_delete, 0, Qt::AlignVCenter);
    return widget_check;
}

int RadioEdit::tileCount() const
{
    return grid->count();
}

ImageRadioCheckable *RadioEdit::tileAt(int p_index) const
{
    return qobject_cast<ImageRadioCheckable *>(grid->tile(p_index));
}

void RadioEdit::requestData(bool p_flagForce)
{
    grid->requestUserChannels(this, HTTP_EDIT_CHANNEL_LIST, p_flagForce);
}

void RadioEdit::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == HTTP_EDIT_CHANNEL_LIST) {
        // Only the list answer is checked against the guard, since an outdated one would add its
        // tiles to a newer list. The result of a delete counts even if a reload has begun
        // meanwhile.
        if (grid->guard().isCurrent(sender()))
            setResultChannelList(p_jsonObject);
    } else if (p_id == HTTP_EDIT_DELETE) {
        setResultDelete(p_jsonObject);
    }
}

void RadioEdit::setResultChannelList(const QJsonObject &p_jsonObject)
{
    if (!RadioRequests::isChannelListAccepted(p_jsonObject))
        return;
    for (const QJsonValue &channel : RadioRequests::deviceChannelsOf(p_jsonObject))
        appendChannelTile(channel.toObject());
}

void RadioEdit::appendChannelTile(const QJsonObject &p_channel)
{
    grid->append<ImageRadioCheckable>(grid->makeRecord(p_channel, false), 2, false, this);
}

void RadioEdit::slot_checkedChanged(int p_state)
{
    // The state is 0 for unchecked and 2 for checked, so everything above 0 ticks the tiles.
    for (int i = 0; i < grid->count(); ++i)
        tileAt(i)->setChecked(p_state > 0);
}

void RadioEdit::slot_clickedDel()
{
    // No tile has the index -1, so channelsToDelete finds no record and falls back to the checked
    // tiles.
    showDeleteConfirm(-1);
}

void RadioEdit::slot_clickedHoverItem(QString p_code)
{
    if (p_code == QLatin1String("del"))
        showDeleteConfirm(RadioChannelGrid::indexOf(sender()));
}

void RadioEdit::showDeleteConfirm(int p_index)
{
    // Taken before asking: a reload while the question is open renumbers
    // and unchecks the tiles.
    const QJsonArray channels = channelsToDelete(p_index);
    // With no tile checked, "Delete" does nothing and no question appears.
    if (channels.isEmpty())
        return;
    // exec() runs its own event loop, in which this page can be destroyed and take its child
    // dialog along. The QPointer is then null, and the method must return without touching any
    // member.
    QPointer<DialogConfirm> dialog = new DialogConfirm(this, 0);
    dialog->setTitle(tr("Delete Channel"));
    if (const DataRadio *channel = grid->record(p_index))
        dialog->setText(channel->getRadio_nm() + QLatin1Char(' ') + tr("Are you sure you want to delete the channel?"));
    else
        dialog->setText(tr("Are you sure you want to delete the selected channel?"));
    const int result = dialog->exec();
    if (!dialog)
        return;
    delete dialog;
    if (result == 1)
        requestDelete(channels);
}

QJsonArray RadioEdit::channelsToDelete(int p_index) const
{
    QJsonArray channels;
    if (const DataRadio *channel = grid->record(p_index)) {
        channels.append(channel->getJsonData());
    } else {
        // With three tiles of which 0 and 2 are checked, the array holds the objects of records 0
        // and 2, in grid order. Tile and record share one index.
        for (int i = 0; i < grid->count(); ++i)
            if (tileAt(i)->isChecked())
                channels.append(grid->record(i)->getJsonData());
    }
    return channels;
}

void RadioEdit::requestDelete(const QJsonArray &p_channels)
{
    RadioRequests::send(this, HTTP_EDIT_DELETE, RadioRequests::deleteChannels(p_channels));
}

void RadioEdit::setResultDelete(const QJsonObject &p_jsonObject)
{
    // A refusal leaves the tiles and their checks alone, so the user can try again without
    // choosing anew.
    if (!RadioRequests::isChangeAccepted(p_jsonObject)) {
        ToastMsg::show(this, QString(), tr("Unable to delete the channel."));
        return;
    }
    emit linker->signal_changedRadioUserChannel();
    // Otherwise "Select All" would stay ticked above freshly loaded tiles that are not checked. If
    // the box was ticked, this also runs slot_checkedChanged and unchecks the present tiles.
    checkBox->setChecked(false);
    // Forced, because the old tiles are still in the grid and an unforced call loads only an empty
    // list.
    requestData(true);
}
