/*
 * Builds the common frame of a login dialog: an outer layout holds one styled panel, and the
 * panel's column holds the title bar. The returned column is where the caller adds its web view,
 * below the bar. The close button and Escape both end in the dialog's reject, while the back
 * button is handed out unconnected, so the caller decides what it does.
 */
#include "login/webloginframe.h"

#include "widget/translucencyutil.h"
#include "widget/uiutil.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace WebLoginFrame {

QVBoxLayout *build(QDialog *p_dialog, const QSize &p_size, const QString &p_title, QPushButton *&p_btnBack)
{
    p_dialog->setModal(true);
    // On a lower screen the page gets less room, never the buttons.
    p_dialog->setFixedSize(p_size.width(), UiUtil::heightWithinScreen(p_dialog->parentWidget(), p_size.height()));
    // Changing the window flags hides a widget that is already visible, so the frame has to be
    // built before the dialog is shown.
    p_dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    TranslucencyUtil::setGround(p_dialog);
    p_dialog->setStyleSheet("background-color:transparent;");

    auto *widget_total = new QWidget(p_dialog);
    widget_total->setObjectName("widget_total");
    // The id selector keeps border and colour on the panel itself; a rule without a selector would
    // reach its children too.
    widget_total->setStyleSheet(
        "#widget_total {background-color:#333333;border-radius:4px;border:1px solid #4D4D4D;}");
    auto *vl_total = new QVBoxLayout(p_dialog);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(widget_total);

    auto *vl_content = new QVBoxLayout(widget_total);
    vl_content->setAlignment(Qt::AlignTop);
    // One pixel on each side stays free so that the content does not cover the panel's border.
    vl_content->setContentsMargins(1, 1, 1, 1);
    vl_content->setSpacing(0);

    auto *widget_top = new QWidget(p_dialog);
    widget_top->setObjectName("widget_top");
    widget_top->setStyleSheet("#widget_top { background-color:transparent; border-bottom:1px solid #404040; }");
    auto *hl_top = new QHBoxLayout(widget_top);
    hl_top->setContentsMargins(0, 0, 0, 0);
    hl_top->setSpacing(0);

    p_btnBack = UiUtil::createImageButton("btn_back", ":/images/icon_back_g.png", widget_top);
    p_btnBack->setFixedSize(80, 70);
    p_btnBack->setCursor(Qt::PointingHandCursor);

    auto *lb_title = new QLabel(p_title, widget_top);
    lb_title->setAlignment(Qt::AlignCenter);
    lb_title->setStyleSheet("color:#FFFFFF; font-size:22px; background-color:transparent;");

    auto *btn_close = UiUtil::createImageButton("btn_close", ":images/icon_close_gray.png", widget_top);
    btn_close->setFixedSize(70, 70);
    btn_close->setCursor(Qt::PointingHandCursor);
    QObject::connect(btn_close, &QPushButton::clicked, p_dialog, &QDialog::reject);
    // The page's own widget takes every key it is given, Escape too, so the
    // dialog's Escape goes ahead of it, wherever in the window the focus is.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), p_dialog);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, p_dialog, &QDialog::reject);

    hl_top->addWidget(p_btnBack);
    // The stretch of 1 gives the title the width that the two fixed buttons leave: in a bar of 600
    // pixels, 600 - 80 - 70 = 450.
    hl_top->addWidget(lb_title, 1);
    hl_top->addWidget(btn_close);
    vl_content->addWidget(widget_top);
    return vl_content;
}

} // namespace WebLoginFrame
