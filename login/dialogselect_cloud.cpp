/*
 * Offers FTP and Webdav as radio buttons and keeps the choice as a fixed key for the opener. Add
 * turns the ticked button into "ftp" or "webdav" and accepts; with neither ticked, the dialog
 * stays open and asks for a choice.
 */
#include "login/dialogselect_cloud.h"

#include "login/dialog_radio.h"
#include "widget/toastmsg.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Dialog {

DialogSelect_Cloud::DialogSelect_Cloud(QWidget *parent)
    : AbstractDialog(parent, true)
{
    setFixedHeight(380);
    setTitle(tr("Add cloud"));

    radio_ftp = createRadio(tr("FTP"));
    radio_webdav = createRadio(tr("Webdav"));

    auto *vl_body = new QVBoxLayout();
    vl_body->setAlignment(Qt::AlignTop);
    vl_body->setContentsMargins(0, 0, 0, 0);
    vl_body->setSpacing(0);
    vl_body->addWidget(radio_ftp);
    vl_body->addWidget(radio_webdav);
    vl_body->addSpacing(100);
    QPushButton *btn_add = addButtonRow(vl_body, tr("Add"));
    connect(btn_add, &QPushButton::clicked, this, &DialogSelect_Cloud::slot_clickedAdd);
    contentLayout()->setAlignment(Qt::AlignTop);
    contentLayout()->addLayout(vl_body);
}

QRadioButton *DialogSelect_Cloud::createRadio(const QString &p_text)
{
    return Dialog_Radio::createRadioButton(p_text);
}

void DialogSelect_Cloud::slot_clickedAdd()
{
    if (radio_ftp->isChecked())
        selectedType = QStringLiteral("ftp");
    else if (radio_webdav->isChecked())
        selectedType = QStringLiteral("webdav");
    else {
        // selectedType is not touched on this path, so it stays empty until a kind has been
        // accepted.
        ToastMsg::show(this, QString(), tr("Please select a cloud type."));
        return;
    }
    // The key is set before this call, because the opener reads it once exec() has returned.
    accept();
}

} // namespace Dialog
