/*
 * Shows the channels the user added to the device and reloads them on request. requestData() has
 * the grid send the request, the reply comes back to slot_responseHttp(), and its channels become
 * tiles whose play presses leave through the Linker. The last reply is kept whole because the edit
 * page is opened with it. Refresh and add sit in a bar that belongs to another widget, so the
 * page's owner has to show and hide it along with the page.
 */
#include "radio/radiouser.h"

#include "core/constants.h"
#include "core/dataradio.h"
#include "core/linker.h"
#include "radio/radiochannelgrid.h"
#include "radio/radiopage.h"
#include "radio/radiorequests.h"
#include "radio/radiotopcontrol.h"
#include "widget/imagelabelradio.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const int HTTP_USER_CHANNEL_LIST = 99;

} // namespace

RadioUser::RadioUser(QWidget *p_topParent, QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
    , grid(new RadioChannelGrid(20, 0, this))
{
    connect(linker, &Linker::signal_changedRadioUserChannel, this, &RadioUser::slot_changedUserChannelList);
    connect(linker, &Linker::signal_changedRadioFavorChannel, this, &RadioUser::slot_changedFavorChannel);

    // The grid in its margins, under the "Edit Channel" bar.
    auto *widget_grid = new QWidget();
    // The grid gets a widget of its own because fillWithGrid() installs a layout on what it is
    // given, and this page needs its own layout for the edit bar above.
    RadioPage::fillWithGrid(widget_grid, grid, QMargins(33, 20, 28, 0), true);
    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(createEditBar());
    vl_total->addWidget(widget_grid);

    // As a child of p_topParent the bar does not disappear with this page; it stays on screen
    // until hideTopControl() is called.
    widget_topContrl = new RadioTopControl(p_topParent);
    connect(widget_topContrl, &RadioTopControl::signal_clickedRefresh, this, &RadioUser::slot_clickedRefresh);
    connect(widget_topContrl, &RadioTopControl::signal_clickedAddChannel, this, &RadioUser::slot_clickedAddChannel);
}

QWidget *RadioUser::createEditBar()
{
    const QString icon = QStringLiteral(":images/icon_setting.png");
    auto *btn_edit = new QPushButton(QIcon(icon), tr("Edit Channel"));
    btn_edit->setIconSize(QPixmap(icon).size());
    btn_edit->setStyleSheet(QStringLiteral("background-color:transparent;font-size:18px;color:#FFFFFF;border:0px;"));
    btn_edit->setCursor(Qt::PointingHandCursor);
    btn_edit->setFixedHeight(50);
    connect(btn_edit, &QPushButton::clicked, this, &RadioUser::slot_clickedModify);

    widget_top = new QWidget();
    widget_top->setObjectName(QStringLiteral("wg_top"));
    widget_top->setContentsMargins(0, 0, 0, 0);
    widget_top->setStyleSheet(QStringLiteral("#wg_top {background-color:#171717;}"));
    widget_top->setAttribute(Qt::WA_StyledBackground);
    auto *hl_top = new QHBoxLayout(widget_top);
    hl_top->setContentsMargins(21, 10, 21, 10);
    hl_top->setSpacing(0);
    hl_top->addWidget(btn_edit);
    hl_top->addStretch(1);
    // There is nothing to edit before the first channels arrive; setResultChannelList() decides
    // from then on.
    widget_top->hide();
    return widget_top;
}

void RadioUser::requestData(bool p_flagForce)
{
    grid->requestUserChannels(this, HTTP_USER_CHANNEL_LIST, p_flagForce);
}

void RadioUser::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // sender() names the request only while its signal is being delivered, so the check for a
    // stale reply has to be made here and not in the methods called from here.
    if (p_id == HTTP_USER_CHANNEL_LIST && grid->guard().isCurrent(sender()))
        setResultChannelList(p_jsonObject);
}

void RadioUser::setResultChannelList(const QJsonObject &p_jsonObject)
{
    // Stored before the reply is judged, so it is always the latest current answer, accepted or
    // not, that slot_clickedModify() builds on.
    lastReply = p_jsonObject;
    if (RadioRequests::isChangeAccepted(p_jsonObject) && p_jsonObject.contains(QLatin1String("arr")))
        for (const QJsonValue &channel : RadioRequests::deviceChannelsOf(p_jsonObject))
            appendChannelTile(channel.toObject());
    // Follows the grid rather than the reply: an accepted but empty list hides the bar as well.
    widget_top->setVisible(!grid->isEmpty());
}

void RadioUser::appendChannelTile(const QJsonObject &p_channel)
{
    grid->append<ImageLabelRadio>(grid->makeRecord(p_channel, false), 1, false, this);
}

void RadioUser::slot_clickedHoverItem(QString p_code)
{
    QJsonObject data;
    // Codes other than play stop at the first test, before takeHoverData() is called.
    if (p_code == BTN_PLAY && grid->takeHoverData(sender(), p_code, RadioRequests::HoverPage::User, data))
        emit linker->signal_clickedHoverItem(p_code, data);
}

void RadioUser::slot_clickedModify()
{
    // Works on a copy, so the page code and title added below do not end up in the stored reply.
    QJsonObject data = lastReply;
    data.insert(KEY_PAGE_CODE, PAGECODE_R_EDIT);
    data.insert("title", tr("Edit Channel"));
    emit signal_clickedEdit(data);
}

void RadioUser::slot_clickedRefresh()
{
    // Forced, because a grid that already has tiles would otherwise not be loaded again.
    requestData(true);
}

void RadioUser::slot_clickedAddChannel()
{
    // A cancelled or refused add leaves the list as it is and costs no request.
    if (RadioPage::runAddChannelDialog(this))
        requestData(true);
}

void RadioUser::slot_changedUserChannelList()
{
    // Emptying the grid is enough to mark the list as outdated: the next requestData(), even
    // unforced, finds it empty and loads.
    grid->clear();
}

void RadioUser::slot_changedFavorChannel(bool flagChangedInFavor)
{
    Q_UNUSED(flagChangedInFavor)
}

void RadioUser::showTopControl()
{
    // Placed first, so the bar appears at once where the parent's present size puts it, and above
    // its siblings.
    widget_topContrl->placeAt(0);
    widget_topContrl->show();
}

void RadioUser::hideTopControl()
{
    widget_topContrl->hide();
}
