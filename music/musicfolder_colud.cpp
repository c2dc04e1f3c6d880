/*
 * Lists the device's cloud drives as rows below a fixed row for adding one, and turns clicks into
 * dialogs and device requests. Replies to the list and the delete request arrive in one slot,
 * which rebuilds the rows and list_cloud together. Each drive row holds its position in list_cloud
 * as a property, so rows and records must always change in step. A registered drive ends in a
 * forced reload, while a deletion refreshes the page through its own reply.
 */
#include "music/musicfolder_colud.h"

#include "core/datacloud.h"
#include "core/deviceapi.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "login/dialogadd_cloud.h"
#include "login/dialogselect_cloud.h"
#include "widget/dialogconfirm.h"
#include "widget/folder_clickablerow.h"
#include "widget/foldernetwork_clickablerow.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QJsonArray>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Dynamic properties set on the rows and read back through sender(), which lets one click slot
// serve rows of two different classes.
const char *CLOUD_PROP_TYPE = "type";
const char *CLOUD_PROP_INDEX = "index";
const QString CLOUD_ROW_ADD = QStringLiteral("ADD_CLOUD");
const QString CLOUD_ROW_LIST = QStringLiteral("LIST_CLOUD");

} // namespace

MusicFolder_Colud::MusicFolder_Colud(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
}

// The row widgets go with their parent, but the DataCloud records are created without one and have
// to be freed here.
MusicFolder_Colud::~MusicFolder_Colud()
{
    qDeleteAll(list_cloud);
}

void MusicFolder_Colud::setUIControl()
{
    auto *row_add = new Folder_ClickableRow(QStringLiteral(":images/icon_net_add_fol.png"), tr("Add cloud"));
    row_add->setProperty(CLOUD_PROP_TYPE, CLOUD_ROW_ADD);
    connect(row_add, &Folder_ClickableRow::signal_clicked, this, &MusicFolder_Colud::slot_clickedRow);

    // The drive rows get a layout of their own, so clearCloudList can empty it without removing
    // the add row above.
    vl_cloudList = new QVBoxLayout();
    vl_cloudList->setContentsMargins(0, 0, 0, 0);
    vl_cloudList->setSpacing(0);
    vl_cloudList->setAlignment(Qt::AlignTop);

    auto *widget_content = new QWidget();
    auto *vl_content = new QVBoxLayout(widget_content);
    vl_content->setContentsMargins(0, 0, 0, 0);
    vl_content->setSpacing(0);
    vl_content->setAlignment(Qt::AlignTop);
    vl_content->addWidget(row_add);
    vl_content->addLayout(vl_cloudList);

    UiUtil::fillWithScrollArea(this, widget_content);
}

// Rows and records go together, because a row's index means nothing without the list it was built
// from. qDeleteAll frees the records but leaves their pointers in the list, hence the clear()
// straight after it.
void MusicFolder_Colud::clearCloudList()
{
    qDeleteAll(list_cloud);
    list_cloud.clear();
    UiUtil::clearLayout(vl_cloudList);
}

void MusicFolder_Colud::send(int p_id, const QString &p_endpoint, const QJsonObject &p_body)
{
    // The device takes these without its token and without the member's Authorization.
    NetworkHttp *http = NetworkHttp::create(this, &MusicFolder_Colud::slot_responseHttp);
    http->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_body, true, false);
}

// An empty list_cloud also stands for a device without drives or a first reply still under way, so
// unforced calls ask again in those cases.
void MusicFolder_Colud::requestCloudList(bool p_flagForce)
{
    // The rows shown stay until a good reply replaces them.
    if (list_cloud.isEmpty() || p_flagForce)
        send(HTTP_CLOUD_LIST, DeviceApi::get_rclone_info, QJsonObject());
}

void MusicFolder_Colud::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // Both the list and the deletion reply carry the device's whole list.
    if (p_id == HTTP_CLOUD_LIST || p_id == HTTP_CLOUD_DELETE)
        setCloudList(p_jsonObject);
}

void MusicFolder_Colud::setCloudList(const QJsonObject &p_reply)
{
    // A failed reply keeps the drives shown; a good one replaces them all,
    // so two replies in flight never show the list twice.
    if (!JsonUtil::isFlagOk(p_reply) || !p_reply.contains(QStringLiteral("remoteItem")))
        return;
    // Reached with an empty remoteItem array too: the page then ends up without drives, whereas a
    // reply lacking the key changes nothing.
    clearCloudList();
    const QJsonArray items = JsonUtil::getJsonArray(p_reply, QStringLiteral("remoteItem"));
    for (int i = 0; i < items.size(); i++) {
        auto *record = new DataCloud();
        // An item that is not an object becomes an empty one and still gets a record and a row,
        // which keeps the indexes aligned.
        record->setData(items.at(i).toObject());
        list_cloud.append(record);

        auto *row = new FolderNetwork_ClickableRow(QStringLiteral(":images/icon_net_cloud.png"), record->getName());
        // The list was just emptied and gains one record per pass, so i is the record's position:
        // the third item gets 2, and slot_clickedRemove finds it with at(2).
        row->setProperty(CLOUD_PROP_INDEX, i);
        row->setProperty(CLOUD_PROP_TYPE, CLOUD_ROW_LIST);
        connect(row, &FolderNetwork_ClickableRow::signal_clicked, this, &MusicFolder_Colud::slot_clickedRow);
        connect(row, &FolderNetwork_ClickableRow::signal_clickedRemove, this, &MusicFolder_Colud::slot_clickedRemove);
        vl_cloudList->addWidget(row);
    }
}

// Must be reached through a row's signal, since the row's type property decides what happens.
// Drive rows only show a message; the add row leads through the kind choice to the account form.
void MusicFolder_Colud::slot_clickedRow()
{
    const QString type = sender()->property(CLOUD_PROP_TYPE).toString();
    if (type == CLOUD_ROW_LIST) {
        ToastMsg::show(this, QString(), tr("API verification required"));
        return;
    }
    if (type != CLOUD_ROW_ADD)
        return;
    QPointer<Dialog::DialogSelect_Cloud> dialog = new Dialog::DialogSelect_Cloud(this);
    const int result = dialog->exec();
    // The choice lives in the dialog, so it is read before the delete. If the dialog was destroyed
    // during exec(), the QPointer is null and the type stays empty.
    const QString cloudType = dialog ? dialog->getSelectedType() : QString();
    delete dialog;
    if (result == 1)
        showAddCloudDialog(cloudType);
}

void MusicFolder_Colud::showAddCloudDialog(const QString &p_type)
{
    if (p_type != QLatin1String("ftp") && p_type != QLatin1String("webdav"))
        return;
    // The form takes the kind as a number: 0 for ftp and 1 for webdav, the only other type that
    // gets past the check above.
    QPointer<Dialog::DialogAdd_Cloud> dialog = new Dialog::DialogAdd_Cloud(p_type == QLatin1String("ftp") ? 0 : 1, this);
    const int result = dialog->exec();
    delete dialog;
    // The reload is forced because an unforced one is skipped as soon as one drive is listed.
    if (result == 1)
        requestCloudList(true);
}

void MusicFolder_Colud::slot_clickedRemove()
{
    const int index = sender()->property(CLOUD_PROP_INDEX).toInt();
    if (index < 0 || index >= list_cloud.size())
        return;
    // The drive is taken before asking: a list reloaded while the question
    // is open shifts the rows, and the page may go meanwhile.
    const QJsonObject cloud = list_cloud.at(index)->getJsonData();
    // exec() runs an event loop of its own in which the page can be destroyed, so self is tested
    // before a member is used again.
    QPointer<MusicFolder_Colud> self(this);
    QPointer<DialogConfirm> dialog = new DialogConfirm(this, 0);
    dialog->setTitle(tr("Cloud deletion"));
    dialog->setText(tr("Are you sure you want to delete?"));
    const int result = dialog->exec();
    delete dialog;
    if (self && result == 1)
        requestDeleteCloud(cloud);
}

// No row is removed here. setCloudList does that when a good reply brings the new list, so a
// failed deletion leaves the page as it was.
void MusicFolder_Colud::requestDeleteCloud(const QJsonObject &p_cloud)
{
    send(HTTP_CLOUD_DELETE, DeviceApi::music_rclone_delete, QJsonObject{{"data", p_cloud}});
}
