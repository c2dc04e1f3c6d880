#include "login/dialogadd_network.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dialog {

DialogAdd_Network::DialogAdd_Network(QWidget *parent)
    : AbstractDialog(parent, true)
{
    setFixedHeight(425);
    setTitle(tr("Add network folder"));

    le_address = createField(200, tr("Network share location"));
    auto *lb_hint = new QLabel(QStringLiteral("ex) //host/share or smb:://host/share"));
    lb_hint->setStyleSheet(QStringLiteral("font-size:16px;color:#B18658;"));
    le_id = createField(30, tr("ID"));
    le_pw = createField(30, tr("password"));
    le_pw->setEchoMode(QLineEdit::Password);

    auto *vl_body = new QVBoxLayout();
    vl_body->setContentsMargins(25, 25, 25, 30);
    vl_body->setSpacing(0);
    vl_body->addWidget(le_address);
    vl_body->addSpacing(8);
    vl_body->addWidget(lb_hint);
    vl_body->addSpacing(20);
    vl_body->addWidget(le_id);
    vl_body->addSpacing(30);
    vl_body->addWidget(le_pw);
    vl_body->addSpacing(35);
    QPushButton *btn_ok = addButtonRow(vl_body, tr("Confirm"));
    connect(btn_ok, &QPushButton::clicked, this, &DialogAdd_Network::slot_ok);
    contentLayout()->addLayout(vl_body);
}

QLineEdit *DialogAdd_Network::createField(int p_maxLength, const QString &p_placeholder)
{
    auto *field = new QLineEdit();
    field->setMaxLength(p_maxLength);
    field->setPlaceholderText(p_placeholder);
    field->setFixedHeight(50);
    field->setTextMargins(23, 14, 23, 14);
    field->setStyleSheet(QStringLiteral(
        "font-size:20px;color:#777777;background-color:#212121;border-radius:2px;border:1px solid #4d4d4d;"));
    return field;
}

void DialogAdd_Network::setData(QString p_address, QString p_id, QString p_pw)
{
    le_address->setText(p_address);
    le_id->setText(p_id);
    le_pw->setText(p_pw);
}

void DialogAdd_Network::slot_ok()
{
    // Registering the share is not built yet; the form sends nothing.
}

void DialogAdd_Network::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    Q_UNUSED(p_id)
    Q_UNUSED(p_jsonObject)
    sender()->deleteLater();
}

} // namespace Dialog
