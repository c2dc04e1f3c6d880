/*
 * Turns a plain QDialog into a frameless modal window with one dark panel, and hands back the
 * panel's column for the caller to fill. The title bar is made first and placed at the top, so
 * whatever the caller adds lands below it. Its close button ends the dialog through reject, giving
 * the caller the same result as a cancel.
 */
#include "login/memberdialogframe.h"

#include "widget/translucencyutil.h"
#include "widget/uiutil.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace MemberDialogFrame {

namespace {

QWidget *createTitleBar(QDialog *p_dialog, const QString &p_title)
{
    auto *lb_title = new QLabel(p_title);
    lb_title->setAlignment(Qt::AlignCenter);
    lb_title->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:22px;background-color:transparent;"));

    QPushButton *btn_close = UiUtil::createImageButton(QStringLiteral("btn_close"),
                                                       QStringLiteral(":images/icon_close_gray.png"), p_dialog);
    btn_close->setFixedSize(70, 70);
    btn_close->setCursor(Qt::PointingHandCursor);
    QObject::connect(btn_close, &QPushButton::clicked, p_dialog, &QDialog::reject);

    auto *wg_top = new QWidget();
    wg_top->setObjectName(QStringLiteral("wg_top"));
    wg_top->setStyleSheet(QStringLiteral("#wg_top { background-color:transparent;border-bottom:1px solid #404040; }"));
    auto *hl_top = new QHBoxLayout(wg_top);
    hl_top->setContentsMargins(70, 0, 0, 0); // as wide as the close button: the title stands centred
    hl_top->setSpacing(0);
    hl_top->addWidget(lb_title, 1);
    hl_top->addWidget(btn_close);
    return wg_top;
}

} // namespace

// Call it once, before the dialog is shown and while it has no layout: Qt doesn't replace an
// existing layout with a second one, and setWindowFlags hides a window that is already visible.
QVBoxLayout *create(QDialog *p_dialog, const QString &p_title, const QSize &p_size)
{
    p_dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    TranslucencyUtil::setGround(p_dialog);
    p_dialog->setModal(true);
    p_dialog->setFixedSize(p_size);
    // A sheet without a selector also reaches the child widgets, so they start out transparent.
    // The panel gets its colour from its own sheet, selected by name, which keeps colour and
    // border off the widgets inside it.
    p_dialog->setStyleSheet(QStringLiteral("background-color:transparent;"));

    auto *widget_total = new QWidget();
    widget_total->setObjectName(QStringLiteral("widget_total"));
    widget_total->setStyleSheet(
        QStringLiteral("#widget_total { background-color:#333333;border-radius:4px;border:1px solid #4D4D4D; }"));
    auto *vl_panel = new QVBoxLayout(widget_total);
    vl_panel->setContentsMargins(0, 0, 0, 0);
    vl_panel->setSpacing(0);
    vl_panel->addWidget(createTitleBar(p_dialog, p_title));

    auto *vl_total = new QVBoxLayout(p_dialog);
    // Leaves one pixel between the window's edge and the panel all round.
    vl_total->setContentsMargins(1, 1, 1, 1);
    vl_total->setSpacing(0);
    vl_total->addWidget(widget_total);
    return vl_panel;
}

} // namespace MemberDialogFrame
