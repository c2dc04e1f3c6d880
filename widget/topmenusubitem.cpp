/*
 * A tab is one button whose look is a style sheet put together from an underline template, plain
 * or selected, and the paddings and font of its kind. A change of selection or padding is stored
 * in a flag and the sheet is then rebuilt by setSelected. A press goes out as clickedBtn with the
 * tab's code; the tab does not underline itself but waits to be told.
 */
#include "widget/topmenusubitem.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const int kFullPadding = 40;
const int kCompactPadding = 10;
// The plain tab keeps a transparent underline of the same 4 pixels, so the text does not move when
// gold replaces it. %1 takes baseStyle(), whose border shorthand would wipe out the underline if
// it came after it.
const char *const STYLE_PLAIN = "#btn_sub { %1 border-bottom:4px solid transparent; } "
                                "#btn_sub:hover { border-bottom:4px solid #B18658;  }";
const char *const STYLE_SELECTED = "#btn_sub { %1 border-bottom:4px solid #B18658; } "
                                   "#btn_sub:hover { border-bottom:4px solid #B18658;  }";
}

TopMenuSubItem::TopMenuSubItem(QJsonObject p_data, int kind, QWidget *parent)
    : QWidget(parent), code(p_data.value("code").toString()), kind(kind)
{
    btn_sub = new QPushButton(p_data.value("name").toString(), this);
    btn_sub->setObjectName("btn_sub");
    btn_sub->setCursor(Qt::PointingHandCursor);

    auto *vl = new QVBoxLayout(this);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setSpacing(0);
    vl->addWidget(btn_sub);

    connect(btn_sub, &QPushButton::clicked, this, &TopMenuSubItem::clickedSubMenu);
    setSelected(false);
}

QString TopMenuSubItem::baseStyle() const
{
    switch (kind) {
    case 1:
        return "color:white;padding-left:8px;padding-right:8px;padding-bottom:11px;padding-top:5px;"
               "font-size:18px;border:1px solid transparent;";
    case 2:
        // One arg() fills both places of %1, so the two sides stay equal.
        return QString("color:white;padding-left:%1px;padding-right:%1px;padding-bottom:11px;padding-top:5px;"
                       "font-size:18px;border:1px solid transparent;")
            .arg(flagCompact ? kCompactPadding : kFullPadding);
    default:
        return "color:white;padding-left:9px;padding-right:9px;padding-bottom:2px;padding-top:5px;"
               "font-size:18px;border:1px solid transparent;";
    }
}

void TopMenuSubItem::setSelected(bool p_flagSelected)
{
    flagSelected = p_flagSelected;
    btn_sub->setStyleSheet(QString(flagSelected ? STYLE_SELECTED : STYLE_PLAIN).arg(baseStyle()));
}

void TopMenuSubItem::setCompact(bool p_flagCompact)
{
    // The bar calls this at each resize, so an unchanged state must not cost a new style sheet.
    if (flagCompact == p_flagCompact)
        return;
    flagCompact = p_flagCompact;
    setSelected(flagSelected);
}

int TopMenuSubItem::fullWidth() const
{
    QFont font = btn_sub->font();
    // Must match the font-size in baseStyle(): the button's own font may not carry the sheet's
    // size before it is polished. A text 60 pixels wide gives 60 + 2 * 41 = 142.
    font.setPixelSize(18);
    // The text, the full padding and the 1-pixel border on both sides.
    return QFontMetrics(font).horizontalAdvance(btn_sub->text()) + 2 * (kFullPadding + 1);
}

void TopMenuSubItem::clickedSubMenu()
{
    emit clickedBtn(code);
}
