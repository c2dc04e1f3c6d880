#pragma once
// The set-up of the Bugs page and router tests: the fake Bugs API and the
// fake device with its Bugs endpoints, both on loopback with `global`
// pointed at them, and no Bugs login held. start() in init(), stop() in
// cleanup(); stop() drops the login, the stored tokens and the shared
// genre and theme lists.
#include "fakebugs.h"
#include "fakedevice.h"

#include "core/constants.h"
#include "core/abstractmaincontent.h"
#include "widget/topmenubar.h"
#include "bugs/bugsmain.h"

#include <QStackedWidget>

#include <memory>

class BugsFixture {
public:
    bool start();
    void stop();

    FakeBugs &bugs() { return *m_bugs; }
    FakeDevice &device() { return *m_device; }

    // A Bugs login held by this process (tokens "acc" and "ref").
    static void logIn();
    // The session body the device last received by "bugs_set_session_info".
    QJsonObject sentSession() const;

private:
    std::unique_ptr<FakeBugs> m_bugs;
    std::unique_ptr<FakeDevice> m_device;
};

// The Bugs section's router as the shell makes it, with its bar and page
// stack in reach of the tests.
class BugsSectionProbe : public bugs::BugsMain {
public:
    using bugs::BugsMain::goToBackPage;
    using bugs::BugsMain::goToNextPage;
    TopMenuBar *bar() const { return topMenuBar; }
    QWidget *currentPage() const { return stackedWidget_content->currentWidget(); }
    QString currentClass() const { return currentPage() ? currentPage()->metaObject()->className() : QString(); }
    void open(const QString &p_code, const QJsonObject &p_data = QJsonObject())
    {
        QJsonObject message{{KEY_PAGE_CODE, p_code}};
        if (!p_data.isEmpty())
            message.insert(KEY_DATA, p_data);
        goToMoveNewOrderPage(message);
    }
};

// True when p_page shows a label or button reading p_text.
bool bugsPageShows(QWidget *p_page, const QString &p_text);
