/*
 * Builds the menu of the my-collection tab and turns clicks on it into page moves. Each entry is a
 * button that carries its code as a property, and one slot serves them all by reading the code
 * back from the button that sent the click. The menu is built once, however often the page is
 * activated.
 */
#include "qobuz/qobuzmycollection.h"

#include "core/constants.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qobuz {

namespace {
// The numbers exist only to link a button to its action in slot_clickBtn_specificPart(); a new
// entry needs its own number and a branch there.
enum QobuzMyCollectionEntry { Entry_MyPlaylists = 0, Entry_Favorites = 1, Entry_MyPurchases = 2 };
const int MYCOLL_ENTRY_HEIGHT = 70;
} // namespace

QobuzMycollection::QobuzMycollection(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
    setUIControl_menu();
}

void QobuzMycollection::setActivePage()
{
    AbstractQobuzSubWidget::setActivePage();
    setUIControl_menu();
}

void QobuzMycollection::setUIControl_menu()
{
    // Both the constructor and each activation come through here, so without this check every
    // visit would add the three entries again.
    if (flag_built)
        return;
    flag_built = true;
    addMenuEntry(Entry_MyPlaylists, ":/images/qobuz/qobuz_myp_ico.png", tr("My Playlists"));
    addMenuEntry(Entry_Favorites, ":/images/qobuz/bugs_fav_ico.png", tr("Favorites"));
    addMenuEntry(Entry_MyPurchases, ":/images/qobuz/qobuz_myp_ico.png", tr("My Purchases"));
    addSpacing_contents();
}

void QobuzMycollection::addMenuEntry(int p_code, const QString &p_icon, const QString &p_text)
{
    auto *btn = new QPushButton();
    btn->setContentsMargins(10, 16, 10, 9);
    // The labels lie on top of the button, so they are transparent to let its hover colour show
    // through behind icon and text.
    btn->setStyleSheet("QLabel{ background-color:transparent; } QPushButton:hover { background-color:#4d4d4d; } ");
    btn->setFixedHeight(MYCOLL_ENTRY_HEIGHT);
    btn->setCursor(Qt::PointingHandCursor);
    btn->setProperty("code", p_code);
    connect(btn, &QPushButton::clicked, this, &QobuzMycollection::slot_clickBtn_specificPart);

    auto *hl_entry = new QHBoxLayout(btn);
    hl_entry->setContentsMargins(0, 0, 0, 0);
    hl_entry->setSpacing(0);
    hl_entry->setAlignment(Qt::AlignLeft);
    hl_entry->addWidget(UiUtil::createImageLabel(p_icon, btn));
    hl_entry->addSpacing(30);
    auto *label = new QLabel(p_text);
    label->setStyleSheet("font-size:18px; color:#FFFFFF;");
    hl_entry->addWidget(label, 1, Qt::AlignLeft | Qt::AlignVCenter);

    // Button and line are created without a parent. Adding them to the layout of widget_entry
    // makes them its children, so they are deleted with it.
    auto *line = new QWidget();
    line->setFixedHeight(1);
    line->setStyleSheet("background-color:#333333;");

    auto *widget_entry = new QWidget();
    widget_entry->setContentsMargins(0, 0, 0, 0);
    auto *vl_entry = new QVBoxLayout(widget_entry);
    vl_entry->setContentsMargins(0, 0, 30, 0);
    vl_entry->setSpacing(0);
    vl_entry->addWidget(btn);
    vl_entry->addWidget(line);
    box_contents->addWidget(widget_entry);
}

void QobuzMycollection::slot_clickBtn_specificPart()
{
    // sender() is null when the slot is called directly and not by a signal.
    const QVariant code = sender() ? sender()->property("code") : QVariant();
    // Needed because an invalid value converts to 0, which is the code of Entry_MyPlaylists:
    // without the check, a call from no button would open the playlists.
    if (!code.isValid())
        return;
    // "My Purchases" has no page here: it stays on this menu, and no code of
    // another section goes into the history.
    if (code.toInt() == Entry_MyPlaylists)
        emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_Q_MY_COLLECTION_PLAYLIST_ALL_LIST}});
    else if (code.toInt() == Entry_Favorites)
        emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_Q_MY_COLLECTION_FAVORITES}});
}

void QobuzMycollection::slot_acceptedDialogLogin()
{
    AbstractQobuzSubWidget::slot_acceptedDialogLogin();
    // The activation follows the base class's own handling of the login, so the page is refreshed
    // with that already done.
    setActivePage();
}

} // namespace qobuz
