/*
 * Modal prompt for a playlist name of at most 30 characters. askName() creates the dialog, runs it
 * and reads the name once it is hidden; slot_clickedOk() lets the run end with 1 only when the
 * field is not empty.
 */
#include "widget/dialog_newplaylist.h"

#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dialog {

Dialog_NewPlaylist::Dialog_NewPlaylist(QWidget *parent)
    : AbstractDialog(parent, true)
{
    setFixedSize(600, 250);
    setTitle(tr("Add a new playlist"));

    le_name = new QLineEdit();
    le_name->setFixedHeight(50);
    le_name->setMaxLength(30);
    le_name->setPlaceholderText(tr("Playlist name"));
    le_name->setTextMargins(23, 14, 23, 14);
    UiUtil::styleInputField(
        le_name, QStringLiteral("font-size:20px;background-color:#212121;border-radius:2px;border:1px solid #4d4d4d;"));

    auto *vl_body = new QVBoxLayout();
    vl_body->setAlignment(Qt::AlignTop);
    vl_body->setContentsMargins(25, 25, 25, 30);
    vl_body->setSpacing(30);
    vl_body->addWidget(le_name);
    vl_body->addSpacing(5);
    QPushButton *btn_confirm = addButtonRow(vl_body, tr("Confirm"));
    connect(btn_confirm, &QPushButton::clicked, this, &Dialog_NewPlaylist::slot_clickedOk);
    contentLayout()->addLayout(vl_body);
}

bool Dialog_NewPlaylist::askName(QWidget *p_parent, QString &p_name)
{
    // exec() runs a nested event loop in which the parent can be destroyed and take the dialog
    // along; the pointer then turns null, and nothing is read or deleted twice.
    QPointer<Dialog_NewPlaylist> dialog = new Dialog_NewPlaylist(p_parent);
    const int result = dialog->exec();
    if (!dialog)
        return false;
    // Filled in after a cancel as well, so the caller must go by the return value.
    p_name = dialog->getName();
    delete dialog;
    return result == 1;
}

QString Dialog_NewPlaylist::getName() const
{
    return le_name->text();
}

void Dialog_NewPlaylist::slot_clickedOk()
{
    if (le_name->text().isEmpty()) {
        ToastMsg::show(this, QString(), tr("Please enter a playlist name."));
        return;
    }
    // Hiding the dialog ends its exec(), which returns this result.
    setResult(1);
    hide();
}

} // namespace Dialog
