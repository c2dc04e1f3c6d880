/*
 * Builds a column of page buttons and keeps exactly one look for the current one. Each button
 * carries its page code as a property, which serves both to find the button to highlight and to
 * tell which was clicked. A click moves the highlight first and then emits the code;
 * setSelectedMenu called from outside only moves the highlight. The highlight itself is a text
 * swap inside each button's style sheet.
 */
#include "setting/leftmenubar.h"

#include "core/constants.h"
#include "widget/focusringstyle.h"

#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const int MENU_WIDTH = 260;
const int MENU_MIN_WIDTH = 200;
const int MENU_ROW_HEIGHT = 60;
const char *const MENU_PROP_PAGECODE = "pageCode";
// The plain and selected texts are search keys as well as styles: setSelectedMenu finds one in a
// button's sheet and puts the other in its place. MENU_STYLE must therefore begin with MENU_PLAIN,
// and both must be defined above it, as these strings are initialised in order. The hover rule
// starts with "QPushButton:hover", so the swap never matches it.
const QString MENU_PLAIN = QStringLiteral("QPushButton { color:#919191;background-color:transparent;");
const QString MENU_SELECTED = QStringLiteral("QPushButton { color:#FFFFFF;background-color:#B18658;");
const QString MENU_STYLE = MENU_PLAIN
    + QStringLiteral("font-size:18px;font:bold;border:0px;text-align:left;padding-left:34px; } "
                     "QPushButton:hover { color:#FFFFFF;background-color:#B18658; }");

} // namespace

LeftMenuBar::LeftMenuBar(QWidget *parent)
    : QWidget(parent)
{
    // 260 wide; a scroll bar beside the menu narrows it rather than cutting
    // its entries' right edge.
    setMinimumWidth(MENU_MIN_WIDTH);
    setMaximumWidth(MENU_WIDTH);
    setUIControl();
    // Has to follow setUIControl, which fills the button list this call walks through.
    setSelectedMenu(QStringLiteral("myPage"));
}

void LeftMenuBar::setUIControl()
{
    auto *vl_menu = new QVBoxLayout(this);
    vl_menu->setContentsMargins(0, 0, 0, 0);
    vl_menu->setSpacing(0);
    vl_menu->setAlignment(Qt::AlignTop);
    const QList<QPair<QString, QString>> entries{
        {tr("My page"), QStringLiteral("myPage")},
        {tr("Manage your friends"), QStringLiteral("friend")},
        {tr("Media Library"), QStringLiteral("mediaLib")},
        {tr("Display"), QStringLiteral("display")},
        {tr("Country Channel Option"), QStringLiteral("countryOption")},
        {tr("Video Option"), QStringLiteral("videoOption")},
        {tr("HDMI Option"), QStringLiteral("hdmiOption")},
        {tr("Timer Option"), QStringLiteral("timerOption")},
        {tr("Language Option"), QStringLiteral("languageOption")},
        {tr("VU Option"), QStringLiteral("vuOption")},
        {tr("I/O Settings"), QStringLiteral("inputOutput")},
        {tr("App Info"), QStringLiteral("appInfo")},
    };
    for (const auto &entry : entries) {
        QPushButton *button = createMenuButton(entry.first, entry.second);
        vl_menu->addWidget(button);
        list_buttons.append(button);
    }
    // The space below gives way first on a low section, so the menu scrolls
    // only when its entries do not fit.
    vl_menu->addSpacerItem(new QSpacerItem(0, 50, QSizePolicy::Minimum, QSizePolicy::Preferred));
}

QPushButton *LeftMenuBar::createMenuButton(const QString &p_text, const QString &p_code)
{
    auto *button = new QPushButton(p_text);
    button->setProperty(MENU_PROP_PAGECODE, p_code);
    button->setFixedHeight(MENU_ROW_HEIGHT);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(MENU_STYLE);
    // The same colour as the hover background #B18658 in MENU_STYLE; change both together.
    FocusRingStyle::setHoverGround(button, QColor(0xB1, 0x86, 0x58));
    connect(button, &QPushButton::clicked, this, &LeftMenuBar::slot_clickedMenu);
    return button;
}

// Goes through all buttons, so the previous entry loses its highlight in the same pass. Where a
// sheet already has the wanted look, the replace finds nothing and leaves the text as it was.
void LeftMenuBar::setSelectedMenu(QString p_code)
{
    currentCode = p_code;
    for (QPushButton *button : qAsConst(list_buttons)) {
        QString style = button->styleSheet();
        if (button->property(MENU_PROP_PAGECODE).toString() == currentCode)
            style.replace(MENU_PLAIN, MENU_SELECTED);
        else
            style.replace(MENU_SELECTED, MENU_PLAIN);
        button->setStyleSheet(style);
    }
}

void LeftMenuBar::slot_clickedMenu()
{
    // sender() is null when the slot is called directly rather than by a signal; the code is then
    // empty and nothing happens. A click on the current entry is dropped as well, so it doesn't
    // ask for its page again.
    const QString code = sender() ? sender()->property(MENU_PROP_PAGECODE).toString() : QString();
    if (code.isEmpty() || code == currentCode)
        return;
    // Done before the signal, so a receiver that reads getSelectedMenu already gets the new code.
    setSelectedMenu(code);
    emit changedSubMenu(QJsonObject{{KEY_PAGE_CODE, code}});
}
