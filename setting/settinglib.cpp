/*
 * Builds the media library page: three action rows above a list with one row per scan location.
 * Buttons carry a number in a property, which the shared slots read back from the sender; for a
 * location it is the position in list_library, so records and rows are filled and emptied
 * together. Requests leave through sendLibrary and their replies are told apart by id in
 * slot_responseHttp. A reply to a scan or delete request makes the page ask for the whole list
 * again.
 */
#include "setting/settinglib.h"

#include "core/data_media_library.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "login/dialog_radio.h"
#include "setting/settingui.h"
#include "widget/dialogconfirm.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The ids travel with a request and come back in its result, where slot_responseHttp picks the
// handler by them, so they must differ from one another.
const int HTTP_LIBRARY_LIST = 99;
const int HTTP_LIBRARY_ADD_DELETE = 98;
const int HTTP_LIBRARY_DB_INIT = 97;
const char *const LIB_PROP_INDEX = "index";
// A page not laid out yet has no width of its own: the narrowest the section gives.
const int LIB_MIN_WIDTH = 704;
// The id selector keeps the border on the row itself; without it the labels and the button inside
// would get one too.
const QString LIB_ROW_STYLE =
    QStringLiteral("#widget_total { border-bottom:1px solid #303030;border-left:1px solid #303030; } ");

QWidget *libRowWidget(QLayout *p_layout)
{
    auto *widget_total = new QWidget();
    widget_total->setObjectName(QStringLiteral("widget_total"));
    widget_total->setStyleSheet(LIB_ROW_STYLE);
    widget_total->setFixedHeight(70);
    // setLayout gives the layout and the widgets in it to the row, so deleting the row deletes
    // them as well.
    widget_total->setLayout(p_layout);
    return widget_total;
}

} // namespace

SettingLib::SettingLib(QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
{
    setUIControl();
}

SettingLib::~SettingLib()
{
    // The list owns its records through plain pointers, so they are freed here; the row widgets go
    // with the page as its children.
    qDeleteAll(list_library);
}

void SettingLib::setUIControl()
{
    vl_libraryList = new QVBoxLayout();
    vl_libraryList->setContentsMargins(0, 0, 0, 0);
    vl_libraryList->setSpacing(0);
    vl_libraryList->setAlignment(Qt::AlignTop);

    QVBoxLayout *vl_column = SettingUi::createTitledPage(this, tr("Media Library Settings"));
    vl_column->addWidget(createButtonRow(0, tr("Get the database again"), QStringLiteral(":images/play_refre_icon.png"), true));
    vl_column->addWidget(createButtonRow(1, tr("DB reset"), tr("reset"), false));
    vl_column->addWidget(createButtonRow(2, tr("Add/Delete"), tr("GO"), false));
    vl_column->addSpacing(70);
    vl_column->addWidget(UiUtil::createTitleWidget(tr("Library")));
    vl_column->addLayout(vl_libraryList);
}

// The index is the case number slot_clickedBtn switches on. buttonTextOrIcon is an image path when
// isIcon is true, otherwise the caption.
QWidget *SettingLib::createButtonRow(int index, const QString &label, const QString &buttonTextOrIcon, bool isIcon)
{
    auto *button = new QPushButton();
    if (isIcon) {
        const QPixmap icon = UiUtil::loadPixmap(buttonTextOrIcon);
        button->setIcon(icon);
        button->setIconSize(icon.size());
        button->setStyleSheet(QStringLiteral("background-color:transparent;border:0px;"));
    } else {
        button->setText(buttonTextOrIcon);
        // The radius of 17 is half the height of 34, which makes the ends half circles; the focus
        // ring gets the same radius to follow that shape.
        button->setFixedSize(74, 34);
        button->setStyleSheet(
            QStringLiteral("border:2px solid #666666;border-radius:17px;color:#E6E6E6;font-size:15px;"));
        FocusRingStyle::setShapeRadius(button, 17);
    }
    button->setContentsMargins(0, 0, 0, 0);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty(LIB_PROP_INDEX, index);
    connect(button, &QPushButton::clicked, this, &SettingLib::slot_clickedBtn);

    auto *hl_row = new QHBoxLayout();
    hl_row->setContentsMargins(33, 0, 47, 0);
    hl_row->setSpacing(0);
    hl_row->addWidget(SettingUi::createRowLabel(label));
    hl_row->addStretch(1);
    hl_row->addWidget(button, 0, Qt::AlignRight | Qt::AlignVCenter);
    return libRowWidget(hl_row);
}

QString SettingLib::displayPath(bool isServer, const QString &name, const QString &path)
{
    // A share named "NAS" with the path "Music" gives "smb:NAS/Music"; with the path "NAS" too it
    // gives just "NAS".
    if (isServer && name != path)
        return QStringLiteral("smb:") + name + QStringLiteral("/") + path;
    return path;
}

QWidget *SettingLib::createLibraryRow(int index)
{
    // The record must already be in the list, as at() does not accept an index past the end;
    // handleLibraryReply appends it first.
    const Data_Media_Library *library = list_library.at(index);
    auto *lb_path = new QLabel();
    lb_path->setStyleSheet(library->getDbStatus() < 0 ? QStringLiteral("color:#666666;font-size:18px;")
                                                      : QStringLiteral("color:#E5E5E4;font-size:18px;"));
    // The text is cut to the page width less 155: at a width of 900 that leaves 745 pixels, and on
    // a page still narrower than 704 it leaves 549.
    OutsideText::setLabel(lb_path,
                          UiUtil::elidedText(displayPath(library->getIsServer(), library->getName(), library->getPath()),
                                             qMax(width(), LIB_MIN_WIDTH) - 155, lb_path->font()));
    auto *lb_status = new QLabel(library->getDbStatusText());
    lb_status->setStyleSheet(QStringLiteral("color:#666666;font-size:17px;"));

    auto *vl_text = new QVBoxLayout();
    vl_text->setContentsMargins(0, 0, 0, 0);
    vl_text->setSpacing(7);
    vl_text->setAlignment(Qt::AlignVCenter);
    vl_text->addWidget(lb_path);
    vl_text->addWidget(lb_status);

    QPushButton *btn_more = UiUtil::createImageButton(QStringLiteral("btn_more"), QStringLiteral(":images/icon_menu.png"), this);
    btn_more->setFixedSize(50, 50);
    btn_more->setCursor(Qt::PointingHandCursor);
    btn_more->setProperty(LIB_PROP_INDEX, index);
    connect(btn_more, &QPushButton::clicked, this, &SettingLib::slot_clickedMediaLibraryMore);

    auto *hl_row = new QHBoxLayout();
    hl_row->setContentsMargins(33, 0, 55, 0);
    hl_row->setSpacing(40);
    hl_row->addLayout(vl_text, 1);
    hl_row->addWidget(btn_more, 0, Qt::AlignRight | Qt::AlignVCenter);
    return libRowWidget(hl_row);
}

QWidget *SettingLib::libraryRow(int p_index) const
{
    // itemAt gives null for an index outside the list, so the caller gets null instead of a row.
    QLayoutItem *item = vl_libraryList->itemAt(p_index);
    return item ? item->widget() : nullptr;
}

bool SettingLib::confirm(const QString &p_title, const QString &p_text)
{
    // exec() blocks until the question is answered, and anything but accepting, closing the dialog
    // included, counts as no.
    DialogConfirm dialog(this, 0);
    dialog.setTitle(p_title);
    dialog.setText(p_text);
    return dialog.exec() == QDialog::Accepted;
}

void SettingLib::slot_clickedBtn()
{
    // The numbers are those given to createButtonRow in setUIControl. Without a sender the value
    // is -1, which does nothing.
    switch (sender() ? sender()->property(LIB_PROP_INDEX).toInt() : -1) {
    case 0:
        if (confirm(tr("DB reset"), tr("Get the database again")))
            emit linker->signal_requestDownloadDB();
        break;
    case 1:
        if (confirm(tr("DB reset"), tr("Lirk will reboot when DB is reset.\nAre you sure you want to reset?")))
            requestDbInit();
        break;
    case 2: emit changedSubMenu(QJsonObject{{"pageCode", "mediaLib_sub"}}); break;
    default: break;
    }
}

void SettingLib::slot_clickedMediaLibraryMore()
{
    const int index = sender() ? sender()->property(LIB_PROP_INDEX).toInt() : -1;
    // The index was stored when the row was made, so it is checked against the list as it is now.
    if (index < 0 || index >= list_library.size())
        return;
    // The row's record, whatever the list holds once the dialog is done.
    const QJsonObject location = list_library.at(index)->getJsonData();
    // Copied for the same reason: the dialogs run an event loop of their own, in which a new list
    // request can delete the record, and the second question still needs the path.
    const QString path = list_library.at(index)->getPath();
    Dialog::Dialog_Radio dialog(this);
    dialog.setTitle(displayPath(list_library.at(index)->getIsServer(), list_library.at(index)->getName(), path));
    dialog.setRadioList(QStringList{tr("DB Scan"), tr("DB Delte")});
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The choice follows the order of the radio list: 0 scans, 1 deletes. Only deleting asks a
    // second time, and any other value sends nothing.
    const int choice = dialog.getSelectedIndex();
    if (choice == 1
        && !confirm(path, tr("The DB in the sub-path will be deleted together.\nAre you sure you want to delete it?")))
        return;
    if (choice == 0 || choice == 1)
        requestAddDelete(location, choice == 1);
}

void SettingLib::requestAddDelete(const QJsonObject &p_location, bool isDelete)
{
    // The location goes back as the device gave it (its "pw" included).
    sendLibrary(HTTP_LIBRARY_ADD_DELETE, QStringLiteral("media_library_add_delete"),
                QJsonObject{{"isDelete", isDelete}, {"mediaFileInfo", p_location}});
}

void SettingLib::requestDbInit()
{
    sendLibrary(HTTP_LIBRARY_DB_INIT, QStringLiteral("media_library_db_init"), QJsonObject());
}

void SettingLib::requestLibraryList()
{
    // The rows go before the request because handleLibraryReply only appends; without this each
    // visit would add the locations once more. Until the reply arrives the list is empty.
    clearLibraryList();
    sendLibrary(HTTP_LIBRARY_LIST, QStringLiteral("media_library"),
                QJsonObject{{"music", QJsonArray()}, {"musicType", 10}});
}

void SettingLib::sendLibrary(int p_id, const QString &p_endpoint, QJsonObject p_json)
{
    // p_json is taken by value, so the token goes into this copy and each request gets it without
    // its caller adding it.
    p_json.insert("lirkToken", global.device.getDeviceLirkToken());
    // Only the list asked for last may fill the rows.
    const StaleReplyGuard::Token token = p_id == HTTP_LIBRARY_LIST ? guard_list.begin() : guard_list.current();
    // With two list requests under way, the first reply carries an outdated token and is dropped;
    // otherwise both would append and each location would show twice. Replies to the other ids
    // pass without this check.
    auto *http = NetworkHttp::create(this, [this, token](const HttpResult &p_result) {
        if (p_result.id != HTTP_LIBRARY_LIST || guard_list.isCurrent(token))
            slot_responseHttp(p_result);
    });
    http->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_json, true, false);
}

void SettingLib::slot_responseHttp(const HttpResult &p_result)
{
    if (p_result.id == HTTP_LIBRARY_LIST)
        handleLibraryReply(p_result.json);
    else if (p_result.id == HTTP_LIBRARY_ADD_DELETE)
        requestLibraryList();
}

void SettingLib::handleLibraryReply(const QJsonObject &p_reply)
{
    // A reply without the ok flag or one of the two keys adds nothing, so the list stays as empty
    // as requestLibraryList left it.
    if (!JsonUtil::isFlagOk(p_reply) || !p_reply.contains("status") || !p_reply.contains("mediaLibraryArr"))
        return;
    const QJsonArray locations = p_reply.value("mediaLibraryArr").toArray();
    for (const QJsonValue &location : locations) {
        list_library.append(new Data_Media_Library(location.toObject()));
        // The record was appended just before, so size() - 1 is its index and also the position of
        // its row in the layout.
        vl_libraryList->addWidget(createLibraryRow(list_library.size() - 1));
    }
}

void SettingLib::clearLibraryList()
{
    // Records and rows are cleared together, since a row knows its record only by the index in
    // this list.
    qDeleteAll(list_library);
    list_library.clear();
    UiUtil::clearLayout(vl_libraryList);
}
