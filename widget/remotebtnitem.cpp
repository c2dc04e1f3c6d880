#include "widget/remotebtnitem.h"

#include "widget/uiutil.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

RemoteBtnItem::RemoteBtnItem(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    lb_img = new QLabel();
    lb_img->setObjectName("lb_img");
    lb_img->setAlignment(Qt::AlignCenter);
    lb_text = new QLabel();
    lb_text->setObjectName("lb_text");
    lb_text->setAlignment(Qt::AlignCenter);
    lb_text->setStyleSheet("#lb_text { color:white; font-size:16px; margin-top:5px; }");

    box_inner = new QVBoxLayout();
    box_inner->setContentsMargins(0, 0, 0, 0);
    box_inner->setSpacing(0);
    box_inner->addWidget(lb_img, 4, Qt::AlignBottom);
    box_inner->addWidget(lb_text, 3, Qt::AlignTop);

    btnImgText = new QWidget();
    btnImgText->setObjectName("btnImgText");
    btnImgText->setLayout(box_inner);

    auto *box = new QVBoxLayout();
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(btnImgText);
    setLayout(box);
}

void RemoteBtnItem::setData(QString imagePath, QString text)
{
    const QPixmap pixmap = UiUtil::loadPixmap(imagePath);
    lb_img->setPixmap(pixmap);
    lb_img->resize(pixmap.size());
    lb_text->setText(text);
    lb_text->setVisible(!text.isEmpty());
}

void RemoteBtnItem::setCircle(int size)
{
    setBoxShape("#777777", size / 2, size, size);
}

void RemoteBtnItem::setRoundRect(int width, int height)
{
    setBoxShape("#4D4D4D", 10, width, height);
}

void RemoteBtnItem::setBoxShape(const QString &p_colour, int p_radius, int p_width, int p_height)
{
    btnImgText->setStyleSheet(
        QString("#btnImgText { background-color:%1;border-radius:%2px; }").arg(p_colour).arg(p_radius));
    btnImgText->setFixedSize(p_width, p_height);
    if (lb_text->text().isEmpty())
        box_inner->setAlignment(lb_img, Qt::AlignCenter);
}

void RemoteBtnItem::setText(QString text)
{
    if (!text.isEmpty())
        lb_text->setText(text);
}

void RemoteBtnItem::mousePressEvent(QMouseEvent *)
{
    emit clicked();
}
