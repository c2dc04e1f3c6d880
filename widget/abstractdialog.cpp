/*
 * Builds the shell of a modal dialog: one outer layout on the dialog holds a single styled box,
 * and the box's own layout starts with the title row. Derived dialogs append their widgets to that
 * same inner layout, so their content lands beneath the title in the order it is added. The title
 * label exists once the constructor has run, so a derived constructor can already set the title.
 * The close button and "Cancel" both end in reject(), while confirming is left to whoever receives
 * the button from addButtonRow.
 */
#include "widget/abstractdialog.h"

#include "widget/outsidetext.h"
#include "widget/translucencyutil.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dialog {

namespace {

const int DIALOG_WIDTH = 600;
const int TITLE_HEIGHT = 70;

QPushButton *createRoundButton(const QString &p_text, const QString &p_style)
{
    QPushButton *button = UiUtil::createRoundButton(p_text, p_style);
    // Return and Enter are the frame's to ignore, not a focused button's.
    button->setAutoDefault(false);
    return button;
}

} // namespace

AbstractDialog::AbstractDialog(QWidget *parent, bool p_flagIgnoreReturn)
    : QDialog(parent)
    , flagIgnoreReturn(p_flagIgnoreReturn)
{
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    TranslucencyUtil::setGround(this);
    // A rule without a selector also reaches the child widgets, so a child that needs a background
    // has to set its own.
    setStyleSheet(QStringLiteral("background-color:transparent;"));
    setFixedWidth(DIALOG_WIDTH);

    auto *widget_total = new QWidget();
    widget_total->setObjectName(QStringLiteral("widget_total"));
    // The #widget_total selector keeps the border and background on the box alone; without it the
    // widgets inside would each get them too.
    widget_total->setStyleSheet(
        QStringLiteral("#widget_total { background-color:#333333;border-radius:4px;border:1px solid #4D4D4D; }"));
    vl_total = new QVBoxLayout(widget_total);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(createTitleRow());

    auto *vl_dialog = new QVBoxLayout(this);
    vl_dialog->setContentsMargins(0, 0, 0, 0);
    vl_dialog->setSpacing(0);
    // The box was created without a parent; adding it here makes it a child of the dialog, which
    // then deletes it.
    vl_dialog->addWidget(widget_total);
}

QWidget *AbstractDialog::createTitleRow()
{
    lb_title = new QLabel();
    lb_title->setFixedHeight(TITLE_HEIGHT);
    lb_title->setAlignment(Qt::AlignCenter);
    lb_title->setStyleSheet(QStringLiteral("font:bold;color:#FFFFFF;font-size:22px;"));

    QPushButton *btn_close =
        UiUtil::createImageButton(QStringLiteral("btn_close"), QStringLiteral(":images/icon_close_gray.png"), lb_title);
    // Placed by hand, outside the layout, so the title stays centred over the full width: x is 600
    // - 70 = 530, a 70 by 70 square at the right end.
    btn_close->setGeometry(DIALOG_WIDTH - TITLE_HEIGHT, 0, TITLE_HEIGHT, TITLE_HEIGHT);
    btn_close->setCursor(Qt::PointingHandCursor);
    connect(btn_close, &QPushButton::clicked, this, &QDialog::reject);

    auto *widget_title = new QWidget();
    widget_title->setObjectName(QStringLiteral("widget_title"));
    widget_title->setStyleSheet(
        QStringLiteral("#widget_title {background-color:transparent;border-bottom:1px solid #404040;}"));
    auto *hl_title = new QHBoxLayout(widget_title);
    hl_title->setContentsMargins(0, 0, 0, 0);
    hl_title->setSpacing(0);
    hl_title->addWidget(lb_title);
    return widget_title;
}

void AbstractDialog::setTitle(const QString &p_title)
{
    OutsideText::setLabel(lb_title, p_title);
}

void AbstractDialog::setElidedTitle(const QString &p_title, int p_width)
{
    UiUtil::setElidedLabel(lb_title, p_title, p_width);
}

QPushButton *AbstractDialog::addButtonRow(QVBoxLayout *p_layout, const QString &p_confirmText)
{
    QPushButton *btn_confirm = createRoundButton(
        p_confirmText, QStringLiteral("font-size:18px;color:#FFFFFF;background-color:#B18658;border-radius:20px;"));
    QPushButton *btn_cancel = createRoundButton(
        tr("Cancel"), QStringLiteral("font-size:18px;color:#CCCCCC;border:1px solid #777777;border-radius:20px;"));
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *hl_buttons = new QHBoxLayout();
    hl_buttons->setContentsMargins(0, 0, 0, 0);
    hl_buttons->setSpacing(30);
    hl_buttons->addStretch(1);
    hl_buttons->addWidget(btn_confirm);
    hl_buttons->addWidget(btn_cancel);
    hl_buttons->addStretch(1);
    p_layout->addLayout(hl_buttons);
    return btn_confirm;
}

QLineEdit *AbstractDialog::createInputField(int p_maxLength, const QString &p_placeholder)
{
    auto *field = new QLineEdit();
    field->setMaxLength(p_maxLength);
    field->setPlaceholderText(p_placeholder);
    field->setFixedHeight(50);
    // The vertical margins take 28 of the 50 pixels of height, which leaves at most 22 for the
    // 20-pixel text.
    field->setTextMargins(23, 14, 23, 14);
    UiUtil::styleInputField(
        field, QStringLiteral("font-size:20px;background-color:#212121;border-radius:2px;border:1px solid #4d4d4d;"));
    return field;
}

void AbstractDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would click a default button on these keys, so they stop here. Other keys go on to
    // QDialog, so Escape still rejects the dialog.
    if (flagIgnoreReturn && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        return;
    QDialog::keyPressEvent(event);
}

} // namespace Dialog
