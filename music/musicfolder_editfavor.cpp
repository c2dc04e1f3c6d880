/*
 * Shows one row per favourite folder and carries out a deletion: click, confirmation, delete
 * request, then a list request whose reply rebuilds the rows through setData. Each delete button
 * carries its entry's name, path and key as properties, so no list of favourites is kept beside
 * the rows. The rows change only when a new list comes in, not on the click itself.
 */
#include "music/musicfolder_editfavor.h"

#include "core/favoritefolderapi.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"
#include "widget/dialogconfirm.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

MusicFolder_EditFavor::MusicFolder_EditFavor(QWidget *parent)
    : QWidget(parent)
{
    // The rows live in a layout inside the scrolled widget, so setData can empty and refill it
    // while the scroll area stays in place.
    auto *widget_rows = new QWidget();
    widget_rows->setContentsMargins(33, 0, 28, 0);
    vl_rows = new QVBoxLayout(widget_rows);
    vl_rows->setAlignment(Qt::AlignTop);
    vl_rows->setContentsMargins(0, 0, 0, 0);
    vl_rows->setSpacing(0);

    UiUtil::fillWithScrollArea(this, widget_rows);
}

// Serves the page's user as well as the reply to the list request. An empty array leaves the page
// without rows, and an entry that is not an object is treated as an empty one and still gets a
// row.
void MusicFolder_EditFavor::setData(QJsonArray p_jsonArrFavor)
{
    UiUtil::clearLayout(vl_rows);
    for (const QJsonValue &value : p_jsonArrFavor)
        vl_rows->addWidget(createRow(value.toObject()));
}

// The row is returned without a parent, so the caller has to add it to a layout, which hands it to
// the widget holding that layout.
QWidget *MusicFolder_EditFavor::createRow(const QJsonObject &p_favorite)
{
    const QString name = JsonUtil::getString(p_favorite, FavoriteFolderApi::key_name);
    const QString path = JsonUtil::getString(p_favorite, FavoriteFolderApi::key_path);

    QLabel *lb_name = OutsideText::createLabel(name);
    lb_name->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:16px;"));
    // A share's user and password may be part of the stored path; they are
    // never shown.
    QLabel *lb_path = OutsideText::createLabel(UrlUtil::withoutUserInfo(path));
    lb_path->setStyleSheet(QStringLiteral("color:#999999;font-size:16px;"));
    auto *vl_texts = new QVBoxLayout();
    vl_texts->setContentsMargins(0, 0, 0, 0);
    vl_texts->setSpacing(5);
    vl_texts->setAlignment(Qt::AlignVCenter);
    vl_texts->addWidget(lb_name);
    vl_texts->addWidget(lb_path);

    auto *wg_row = new QWidget();
    // The style sheet below selects the row by this name. Rules without a selector would also
    // reach the labels and the button inside, giving each its own border.
    wg_row->setObjectName(QStringLiteral("wg_row"));
    wg_row->setContentsMargins(0, 0, 0, 0);
    wg_row->setCursor(Qt::PointingHandCursor);
    wg_row->setStyleSheet(QStringLiteral("#wg_row { border-bottom:2px solid #282828; } "
                                         "#wg_row:hover { background-color:#333333; } "));

    QLabel *lb_folder = UiUtil::createImageLabel(QStringLiteral(":images/icon_folder_bic.png"), wg_row);
    lb_folder->setFixedSize(70, 70);
    QPushButton *btn_remove =
        UiUtil::createImageButton(QStringLiteral("btn_remove"), QStringLiteral(":images/fol_del_ico.png"), wg_row);
    btn_remove->setFixedSize(40, 40);
    btn_remove->setCursor(Qt::PointingHandCursor);
    // The device names the entry by all three; a missing key is sent empty.
    btn_remove->setProperty("albumFavName", name);
    // Unlike the label, the property keeps the path with any login in it, because this is the
    // value the delete request sends back to the device.
    btn_remove->setProperty("albumFavPath", path);
    btn_remove->setProperty("albumFavPathKey", JsonUtil::getString(p_favorite, FavoriteFolderApi::key_pathKey));
    connect(btn_remove, &QPushButton::clicked, this, &MusicFolder_EditFavor::slot_clickedRemoveFavorFolder);

    auto *hl_row = new QHBoxLayout(wg_row);
    hl_row->setContentsMargins(0, 0, 0, 0);
    hl_row->setSpacing(0);
    hl_row->addWidget(lb_folder);
    hl_row->addSpacing(15);
    // The stretch of 1 gives the texts the spare width, which pushes the delete button to the
    // right edge.
    hl_row->addLayout(vl_texts, 1);
    hl_row->addWidget(btn_remove, 0, Qt::AlignVCenter);
    return wg_row;
}

void MusicFolder_EditFavor::slot_clickedRemoveFavorFolder()
{
    // sender() is only valid during the signal's delivery, so the button is taken once, at the
    // start. The QPointer turns null if the button is deleted while the dialog runs its event
    // loop.
    QPointer<QObject> button = sender();
    if (!button)
        return;
    QPointer<DialogConfirm> dialog = new DialogConfirm(this, 0);
    dialog->setTitle(tr("Delete Favorite Folder"));
    dialog->setText(tr("Are you sure you want to delete?"));
    const int result = dialog->exec();
    delete dialog;
    // The rows may have been replaced while the question was open.
    if (result != 1 || !button)
        return;
    // Built from the strings createRow stored and under the same keys, so the request names the
    // entry the user clicked, whatever its row position.
    const QJsonObject entry{{FavoriteFolderApi::key_name, button->property("albumFavName").toString()},
                            {FavoriteFolderApi::key_path, button->property("albumFavPath").toString()},
                            {FavoriteFolderApi::key_pathKey, button->property("albumFavPathKey").toString()}};
    requestDevice(HTTP_FAVORITE_DELETE, FavoriteFolderApi::endpoint_delete, FavoriteFolderApi::dataBody(entry));
}

void MusicFolder_EditFavor::requestDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body)
{
    auto *http = NetworkHttp::create(this, &MusicFolder_EditFavor::slot_responseHttp);
    FavoriteFolderApi::send(http, p_id, p_endpoint, p_body);
}

// Links the two requests: a successful delete asks for the list, and the list reply refills the
// page. p_id tells the replies apart. A delete reply that fails or has no status ends the chain
// with the rows unchanged.
void MusicFolder_EditFavor::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == HTTP_FAVORITE_DELETE) {
        if (JsonUtil::isFlagOk(p_jsonObject) && p_jsonObject.contains(QStringLiteral("status")))
            requestDevice(HTTP_FAVORITE_LIST, FavoriteFolderApi::endpoint_list, QJsonObject());
    } else if (p_id == HTTP_FAVORITE_LIST && p_jsonObject.contains(QStringLiteral("data"))) {
        // After the last favourite is deleted, an empty data array clears the page; a reply
        // without data never gets here and keeps the rows.
        setData(JsonUtil::getJsonArray(p_jsonObject, QStringLiteral("data")));
    }
}
