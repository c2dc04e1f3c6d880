#pragma once
// What the TIDAL and Qobuz section routers share: the page table (one page
// per code, made on its first visit and kept), the login gate that turns
// every code into the settings page while the service has no login, the
// section's title and tabs rebuilt on every move, the search entry and the
// moves the pages ask for.
#include "core/abstractmaincontent.h"
#include "service/sectionpages.h"

#include <QJsonArray>
#include <QMutex>

namespace tidal {

class AbstractServiceMain : public AbstractMainContent
{
    Q_OBJECT
public:
    void search(QString text) override;

public slots:
    void slot_clickedMoveSubPage(const QJsonObject &p_jsonData);

protected:
    struct Codes {
        QString home;     // the first page with a login
        QString settings; // the page of every code without one
        QString search;
    };

    AbstractServiceMain(const QHash<QString, SectionPages::Entry> &p_table, const Codes &p_codes, QWidget *parent);

    void movePageOnly(QString pageCode, QJsonObject p_data) override;

    virtual bool isServiceLogined() const = 0;
    // A page of the section is shown with a login.
    virtual void enteredWithLogin() {}
    // {"name", "mainMenuCode"} and the tabs {"name", "code"} of the menu bar.
    virtual QJsonObject menuTitle() const = 0;
    virtual QJsonArray menuTabs() const = 0;

    // Home with a login, else the settings; under the mutex.
    void moveFirstPage();

    static QJsonObject menuEntry(const QString &p_name, const QString &p_code);

private:
    Codes codes;
    QMutex mutex;
    SectionPages pages;
};

} // namespace tidal
