#include "login/dialogselect_cloud.h"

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
    auto *radio = new QRadioButton(p_text);
    radio->setCursor(Qt::PointingHandCursor);
    radio->setStyleSheet(
        QStringLiteral("QRadioButton {font-size:20px;color:#CCCCCC;spacing:15px;padding:15px;border-bottom:1px solid #404040;}"
                       " QRadioButton::indicator {width:40px;height:40px;}"
                       " QRadioButton::indicator::unchecked {image: url(:images/icon_che_off.png);}"
                       " QRadioButton::indicator::checked {image: url(:images/icon_che_on.png);}"));
    return radio;
}

void DialogSelect_Cloud::slot_clickedAdd()
{
    if (radio_ftp->isChecked())
        selectedType = QStringLiteral("ftp");
    else if (radio_webdav->isChecked())
        selectedType = QStringLiteral("webdav");
    else {
        ToastMsg::show(this, QString(), tr("Please select a cloud type."));
        return;
    }
    accept();
}

} // namespace Dialog
