#include "widget/dialogconfirm.h"

#include "widget/outsidetext.h"
#include "widget/translucencyutil.h"
#include "widget/uiutil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Not aligned: an aligned layout is given the height of its preferred
// size, which for the wrapped text is that of a wider, lower box.
QVBoxLayout *plainColumn(QWidget *p_owner)
{
    auto *column = new QVBoxLayout(p_owner);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    return column;
}

} // namespace

DialogConfirm::DialogConfirm(QWidget *parent, int p_kind)
    : QDialog(parent), m_kind(p_kind), m_title(new QLabel), m_text(new QLabel)
{
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    TranslucencyUtil::setGround(this);
    setFixedWidth(600);
    setStyleSheet("background-color:transparent;");

    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet("color:#FFFFFF;font-size:22px;background-color:transparent;");
    m_title->setFixedHeight(70);

    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setStyleSheet("color:#FFFFFF;font-size:20px;background-color:transparent; line-height:24px;");
    m_text->setContentsMargins(30, 14, 30, 39);

    auto *body = new QVBoxLayout;
    body->setSpacing(0);
    body->setContentsMargins(25, 25, 25, 30);
    body->addWidget(m_text);
    body->addLayout(createButtonRow());

    auto *total = new QWidget;
    total->setObjectName("wg_total");
    total->setStyleSheet("#wg_total { background-color:#333333;border-radius:4px;border:1px solid #4D4D4D; }");
    QVBoxLayout *totalColumn = plainColumn(total);
    totalColumn->addWidget(createTopBar());
    totalColumn->addLayout(body);

    // The frame fills the whole dialog: on a screen without a compositor
    // any see-through part of it would be drawn black.
    auto *frame = new QVBoxLayout(this);
    frame->setSpacing(0);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(total);
}

QWidget *DialogConfirm::createTopBar()
{
    auto *top = new QWidget;
    top->setObjectName("wg_top");
    top->setStyleSheet("#wg_top {background-color:transparent;border-bottom:1px solid #404040;}");
    auto *grid = new QGridLayout(top);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_title, 0, 0);
    if (m_kind == 0) {
        QPushButton *close = UiUtil::createImageButton("btn_close", ":images/icon_close_gray.png", nullptr);
        close->setFixedSize(70, 70);
        close->setCursor(Qt::PointingHandCursor);
        connect(close, &QPushButton::clicked, this, &QDialog::reject);
        grid->addWidget(close, 0, 0, Qt::AlignRight);
    }
    return top;
}

QLayout *DialogConfirm::createButtonRow()
{
    QPushButton *confirm = UiUtil::createRoundButton(
        tr("Confirm"), "font-size:18px;color:#FFFFFF;background-color:#B18658;border-radius:20px;");
    connect(confirm, &QPushButton::clicked, this, &QDialog::accept);

    auto *row = new QHBoxLayout;
    row->setSpacing(30);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(confirm);
    if (m_kind == 0) {
        m_cancel = UiUtil::createRoundButton(tr("Cancel"), "font-size:18px;color:#FFFFFF;background-color:transparent;"
                                                   "border-radius:20px;border:1px solid #4D4D4D;");
        connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
        row->addWidget(m_cancel);
    }
    row->addStretch(1);
    return row;
}

QSize DialogConfirm::sizeHint() const
{
    return QSize(minimumWidth(), heightForWidth(minimumWidth()));
}

void DialogConfirm::setTitle(const QString &p_title)
{
    OutsideText::setLabel(m_title, p_title);
    fitToText();
}

void DialogConfirm::setText(const QString &p_text)
{
    OutsideText::setLabel(m_text, p_text);
    fitToText();
}

void DialogConfirm::fitToText()
{
    // A hidden dialog's layouts wait to be shown before they read a new
    // text, and its own would give the size of the text it had before:
    // one dialog that shows one notice after another would keep the first
    // one's height.
    if (QLayout *inner = m_text->parentWidget()->layout())
        inner->activate();
    if (layout())
        layout()->invalidate();
    if (testAttribute(Qt::WA_Resized))
        adjustSize();
}

void DialogConfirm::hideCancelButton()
{
    if (m_cancel)
        m_cancel->hide();
}
