#include "login/dialogadd_favoritefolder.h"

#include "core/favoritefolderapi.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dialog {

namespace {

const QString FIELD_STYLE =
    QStringLiteral("font-size:20px;background-color:#212121;border-radius:2px;border:1px solid #4d4d4d;");

} // namespace

DialogAdd_FavoriteFolder::DialogAdd_FavoriteFolder(QWidget *parent)
    : AbstractDialog(parent, true)
    , linker(Linker::getInstance())
{
    setTitle(tr("Add Favorites"));

    le_name = new QLineEdit();
    le_name->setMaxLength(15);
    le_name->setPlaceholderText(tr("Favorite name"));
    le_name->setFixedHeight(50);
    le_name->setTextMargins(23, 14, 23, 14);
    UiUtil::styleInputField(le_name, FIELD_STYLE);

    lb_path = new QLabel();
    lb_path->setMinimumHeight(50);
    lb_path->setContentsMargins(23, 14, 23, 14);
    lb_path->setWordWrap(true);
    // The path is shown, not typed: it keeps the quiet grey.
    lb_path->setStyleSheet(FIELD_STYLE + QStringLiteral("color:#777777;"));

    auto *vl_body = new QVBoxLayout();
    vl_body->setAlignment(Qt::AlignTop);
    vl_body->setContentsMargins(25, 25, 25, 8);
    vl_body->setSpacing(0);
    vl_body->addWidget(createCaption(tr("Favorite name")));
    vl_body->addSpacing(8);
    vl_body->addWidget(le_name);
    vl_body->addSpacing(15);
    vl_body->addWidget(createCaption(tr("Favorite path")));
    vl_body->addSpacing(8);
    vl_body->addWidget(lb_path);
    vl_body->addSpacing(34);
    QPushButton *btn_confirm = addButtonRow(vl_body, tr("Confirm"));
    connect(btn_confirm, &QPushButton::clicked, this, &DialogAdd_FavoriteFolder::slot_ok);
    contentLayout()->addLayout(vl_body);
}

void DialogAdd_FavoriteFolder::showEvent(QShowEvent *event)
{
    AbstractDialog::showEvent(event);
    // Typing goes into the name from the start, never to a button, which a
    // blank would press.
    le_name->setFocus(Qt::OtherFocusReason);
}

QLabel *DialogAdd_FavoriteFolder::createCaption(const QString &p_text)
{
    auto *label = new QLabel(p_text);
    label->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:18px;padding-left:6px;"));
    return label;
}

void DialogAdd_FavoriteFolder::setData(QString p_name, QString p_path)
{
    le_name->setText(p_name);
    // A share's user and password are neither shown nor kept in the
    // device's favourites; they stay in the share's own record.
    OutsideText::setLabel(lb_path, UrlUtil::withoutUserInfo(p_path));
}

void DialogAdd_FavoriteFolder::slot_ok()
{
    // One favourite per confirmation: a second click waits for the answer.
    if (flagRequesting)
        return;
    const QString name = le_name->text().trimmed();
    if (name.isEmpty()) {
        ToastMsg::show(this, QString(), tr("Please enter your favorite name."));
        return;
    }
    const QJsonObject entry{{FavoriteFolderApi::key_name, name},
                            {FavoriteFolderApi::key_path, lb_path->text().trimmed()}};
    flagRequesting = true;
    auto *http = NetworkHttp::create(this, &DialogAdd_FavoriteFolder::slot_responseHttp);
    FavoriteFolderApi::send(http, HTTP_FAVORITE_ADD, FavoriteFolderApi::endpoint_add,
                            FavoriteFolderApi::dataBody(entry));
}

void DialogAdd_FavoriteFolder::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_FAVORITE_ADD)
        return;
    flagRequesting = false;
    if (!JsonUtil::isFlagOk(p_jsonObject)) {
        ToastMsg::show(this, QString(), tr("Please check the network status."));
        return;
    }
    // A reply without "status" is no answer of the device: the dialog waits.
    if (!p_jsonObject.contains(QStringLiteral("status")))
        return;
    const QString message = JsonUtil::getString(p_jsonObject, QStringLiteral("message"));
    if (p_jsonObject.contains(QStringLiteral("message")) && message.toLower() != QLatin1String("success")) {
        ToastMsg::show(this, QString(), message);
        return;
    }
    emit linker->signal_favoriteFolderChanged();
    // The dialog closes now; its opener stays to carry the notice.
    ToastMsg::show(parentWidget() ? parentWidget() : this, QString(), tr("Favorites folder has been added."));
    setResult(1);
    hide();
}

} // namespace Dialog
