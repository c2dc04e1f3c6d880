/*
 * Lays out an icon and a text in a styled box and turns a press into a signal. The constructor
 * passes itself to the static buildRow, which other widgets can call on themselves and then extend
 * through the layout it returns.
 */
#include "widget/folder_clickablerow.h"

#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Folder_ClickableRow::Folder_ClickableRow(QString p_imgPath, QString p_text, QWidget *parent)
    : QWidget(parent)
{
    buildRow(this, UiUtil::createImageLabel(p_imgPath, nullptr), p_text);
}

QHBoxLayout *Folder_ClickableRow::buildRow(QWidget *p_row, QLabel *p_icon, const QString &p_text)
{
    p_row->setCursor(Qt::PointingHandCursor);
    p_icon->setStyleSheet(QStringLiteral("background-color:transparent;"));
    // A drive's name comes from the device.
    QLabel *lb_text = OutsideText::createLabel(p_text);
    lb_text->setStyleSheet(QStringLiteral("font-size:16px;color:#E5E5E4;background-color:transparent;"));

    auto *hl_row = new QHBoxLayout();
    hl_row->setContentsMargins(0, 0, 0, 0);
    hl_row->setSpacing(0);
    hl_row->setAlignment(Qt::AlignLeft);
    hl_row->addWidget(p_icon);
    hl_row->addSpacing(15);
    hl_row->addWidget(lb_text);

    auto *widget_row = new QWidget();
    // The style sheet selects by this name, so the border and hover colour stay off the labels
    // inside, whose transparent backgrounds let the box's colour through.
    widget_row->setObjectName(QStringLiteral("widget_row"));
    widget_row->setStyleSheet(QStringLiteral("#widget_row { border-bottom:2px solid #282828; } "
                                             "#widget_row:hover { background-color:#333333; } "));
    widget_row->setLayout(hl_row);

    // Becomes p_row's own layout, so p_row must not have one yet.
    auto *vl_total = new QVBoxLayout(p_row);
    vl_total->setContentsMargins(33, 0, 38, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(widget_row);
    return hl_row;
}

// Any mouse button counts.
void Folder_ClickableRow::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit signal_clicked();
}
