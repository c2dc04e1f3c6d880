/*
 * Builds the chooser's window and runs its short life. The constructor stacks the title bar and a
 * list without rows inside a bordered panel; the first show event then calls the subclass's
 * requestPlaylists() to fill it. A finished choice ends in accept() and the close button in
 * reject(), so the dialog's result tells the two apart.
 */
#include "widget/abstractchooseplaylistdialog.h"

#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const int CHOOSER_TITLE_HEIGHT = 70;
} // namespace

AbstractChoosePlaylistDialog::AbstractChoosePlaylistDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Add to Playlist"));
    setFixedSize(DLG_WIDTH, DLG_HEIGHT);
    setStyleSheet("background-color:transparent;");
    setAutoFillBackground(false);
    setMouseTracking(true);

    auto *widget_total = new QWidget();
    widget_total->setObjectName("widget_total");
    // The id selector keeps the border and the rounding on the panel itself; a bare rule would
    // pass them on to its children.
    widget_total->setStyleSheet("#widget_total {background-color:#333333;border-radius:4px;border:1px solid #4D4D4D;}");
    vl_total = new QVBoxLayout(widget_total);
    // One pixel on each side leaves the panel's border uncovered by the title bar and the list.
    vl_total->setContentsMargins(1, 1, 1, 1);
    vl_total->setSpacing(0);
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->addWidget(createTitleBar());

    listWidget_playlist = new QListWidget();
    listWidget_playlist->setContentsMargins(0, 0, 0, 0);
    listWidget_playlist->setCursor(Qt::PointingHandCursor);
    listWidget_playlist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_playlist->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_playlist->setStyleSheet("border:none;");
    // 500 - 80 = 420: the 80 stand for the title bar's 70 and the spacing of 10 below the list. A
    // change to CHOOSER_TITLE_HEIGHT has to be made here too.
    listWidget_playlist->setFixedHeight(DLG_HEIGHT - 80);
    vl_total->addWidget(listWidget_playlist, 1);
    vl_total->addSpacing(10);

    auto *vl_dialog = new QVBoxLayout(this);
    vl_dialog->setContentsMargins(0, 0, 0, 0);
    vl_dialog->setSpacing(0);
    vl_dialog->addWidget(widget_total);
}

QWidget *AbstractChoosePlaylistDialog::createTitleBar()
{
    auto *widget_top = new QWidget();
    widget_top->setObjectName("widget_top");
    widget_top->setStyleSheet("#widget_top { background-color:transparent; border-bottom:1px solid #404040; }");
    auto *hl_top = new QHBoxLayout(widget_top);
    // As wide as the close button, so that the title stays centred.
    hl_top->setContentsMargins(CHOOSER_TITLE_HEIGHT, 0, 0, 0);
    hl_top->setSpacing(0);

    auto *lb_title = new QLabel(tr("Add to Playlist"));
    lb_title->setAlignment(Qt::AlignCenter);
    lb_title->setStyleSheet("color:#FFFFFF; font-size:22px; background-color:transparent;");
    hl_top->addWidget(lb_title, 1);

    QPushButton *btn_close = UiUtil::createImageButton("btn_close", ":images/icon_close_gray.png", nullptr);
    btn_close->setFixedSize(CHOOSER_TITLE_HEIGHT, CHOOSER_TITLE_HEIGHT);
    btn_close->setCursor(Qt::PointingHandCursor);
    connect(btn_close, &QPushButton::clicked, this, &QDialog::reject);
    hl_top->addWidget(btn_close);
    return widget_top;
}

void AbstractChoosePlaylistDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (flagRequested)
        return;
    // Set before the call, so that a further show event arriving during the request cannot start a
    // second one.
    flagRequested = true;
    // Called from here and not from the constructor, where a virtual call would not yet reach the
    // subclass.
    requestPlaylists();
}

void AbstractChoosePlaylistDialog::slot_completeItems()
{
    accept();
}
