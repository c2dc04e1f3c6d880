/*
 * Routes the moves within a service section to its pages. First page, search and page requests are
 * each packed as a code with data and go through goToMoveNewOrderPage; movePageOnly then applies
 * the login gate, lets the base class move, and updates the menu bar before the page is shown.
 */
#include "service/abstractservicemain.h"

#include "core/constants.h"
#include "widget/searchword.h"
#include "widget/topmenubar.h"

#include <QMutexLocker>

namespace tidal {

// pages receives stackedWidget_content, which exists by then because the base class is constructed
// first. The slot is named as text, so renaming it would break the connection without a compile
// error.
AbstractServiceMain::AbstractServiceMain(const QHash<QString, SectionPages::Entry> &p_table, const Codes &p_codes,
                                         QWidget *parent)
    : AbstractMainContent(parent)
    , codes(p_codes)
    , pages(p_table, stackedWidget_content, this, SLOT(slot_clickedMoveSubPage(QJsonObject)))
{
}

QJsonObject AbstractServiceMain::menuEntry(const QString &p_name, const QString &p_code)
{
    return QJsonObject{{"name", p_name}, {"code", p_code}};
}

void AbstractServiceMain::moveFirstPage()
{
    // movePageOnly takes no lock, so the move inside cannot block.
    QMutexLocker locker(&mutex);
    goToMoveNewOrderPage(QJsonObject{{KEY_PAGE_CODE, isServiceLogined() ? codes.home : codes.settings}});
}

void AbstractServiceMain::search(QString text)
{
    goToMoveNewOrderPage(
        QJsonObject{{KEY_PAGE_CODE, codes.search}, {KEY_DATA, common::getJson_fromSearchWord(text)}});
}

// The whole request travels on as the data, so the target page also finds the page code in it.
void AbstractServiceMain::slot_clickedMoveSubPage(const QJsonObject &p_jsonData)
{
    goToMoveNewOrderPage(
        QJsonObject{{KEY_PAGE_CODE, p_jsonData.value(KEY_PAGE_CODE).toString()}, {KEY_DATA, p_jsonData}});
}

void AbstractServiceMain::movePageOnly(QString pageCode, QJsonObject p_data)
{
    QString code = pageCode;
    QJsonObject data = p_data;
    if (isServiceLogined()) {
        enteredWithLogin();
    } else {
        // Both code and data are replaced, so the settings page does not receive data meant for
        // another page.
        code = codes.settings;
        data = QJsonObject{{KEY_PAGE_CODE, codes.settings}};
    }

    AbstractMainContent::movePageOnly(code, data);
    // The full-screen page has its own bar.
    if (code == PAGECODE_PLAYFULLSCREEN)
        return;
    topMenuBar->setSelectedSubMenu(code);
    topMenuBar->setDataTopMenuBar(menuTitle(), menuTabs());
    pages.show(code, data.value(KEY_DATA).toObject(), topMenuBar);
}

} // namespace tidal
