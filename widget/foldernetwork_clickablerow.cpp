/*
 * Extends the shared folder row with a remove button and an icon that can change later. The button
 * joins the box buildRow returns, so it sits within the same underline and hover colour.
 */
#include "widget/foldernetwork_clickablerow.h"

#include "widget/folder_clickablerow.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

FolderNetwork_ClickableRow::FolderNetwork_ClickableRow(QString p_imgPath, QString p_text, QWidget *parent)
    : QWidget(parent)
{
    // Kept as a member so that setImage can swap the picture without rebuilding the row.
    lb_icon = new QLabel();
    lb_icon->setPixmap(UiUtil::loadPixmap(p_imgPath));
    QHBoxLayout *hl_row = Folder_ClickableRow::buildRow(this, lb_icon, p_text);

    QPushButton *btn_remove =
        UiUtil::createImageButton(QStringLiteral("btn_remove"), QStringLiteral(":images/fol_del_ico.png"), nullptr);
    btn_remove->setFixedSize(40, 40);
    btn_remove->setCursor(Qt::PointingHandCursor);
    // clicked comes when the button is released, while signal_clicked is sent as soon as the row
    // is pressed.
    connect(btn_remove, &QPushButton::clicked, this, &FolderNetwork_ClickableRow::signal_clickedRemove);
    // The stretch, not an alignment, keeps the text left: the button sits
    // at the row's right end.
    hl_row->setAlignment(Qt::Alignment());
    hl_row->addStretch(1);
    hl_row->addWidget(btn_remove);
}

void FolderNetwork_ClickableRow::setImage(QString p_imgPath)
{
    lb_icon->setPixmap(UiUtil::loadPixmap(p_imgPath));
}

void FolderNetwork_ClickableRow::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit signal_clicked();
}
