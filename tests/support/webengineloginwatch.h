#pragma once
// The first page of a web login dialog (TIDAL, Bugs), which the dialog
// makes only once it has been drawn: the watch follows the dialog's page
// from the moment its view comes, so no load of it is missed, and notes
// whether any web view existed when the dialog was first drawn.
#include "login/tidalwebframe.h"
#include "login/tidalwebview.h"
#include "login/webpagenotice.h"
#include "fakehttpserver.h"
#include "toastprobe.h"

#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include <memory>

class WebEngineLoginWatch : public QObject {
public:
    // Make it before the dialog is shown.
    explicit WebEngineLoginWatch(QWidget *p_dialog) : m_dialog(p_dialog)
    {
        p_dialog->installEventFilter(this);
        auto *frame = p_dialog->findChild<tidal::TidalWebFrame *>();
        if (!frame)
            return;
        QObject::connect(frame, &tidal::TidalWebFrame::signal_viewReady, this, [this](tidal::TidalWebView *p_view) {
            m_page = p_view->page();
            m_loads = std::make_unique<QSignalSpy>(m_page.data(), &QWebEnginePage::loadFinished);
        });
    }

    QWebEnginePage *page() const { return m_page.data(); }
    int loads() const { return m_loads ? m_loads->count() : 0; }
    bool lastLoadOk() const { return m_loads && !m_loads->isEmpty() && m_loads->last().at(0).toBool(); }
    // Until the page has finished p_count loads.
    bool waitLoaded(int p_count = 1, int p_timeoutMs = 30000)
    {
        return QTest::qWaitFor([this, p_count] { return loads() >= p_count; }, p_timeoutMs);
    }

    bool painted() const { return m_flagPainted; }
    bool viewAtFirstPaint() const { return m_flagViewAtFirstPaint; }

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override
    {
        if (p_watched == m_dialog && p_event->type() == QEvent::Paint && !m_flagPainted) {
            m_flagPainted = true;
            m_flagViewAtFirstPaint = !m_dialog->findChildren<QWebEngineView *>().isEmpty();
        }
        return false;
    }

private:
    QWidget *m_dialog;
    QPointer<QWebEnginePage> m_page;
    std::unique_ptr<QSignalSpy> m_loads;
    bool m_flagPainted = false;
    bool m_flagViewAtFirstPaint = false;
};

namespace WebLoginChecks {

// Shown, p_dialog is drawn before any web view exists, and then its first
// page loads inside it.
inline void drawnBeforeItsPage(QDialog *p_dialog)
{
    QVERIFY(p_dialog->findChildren<QWebEngineView *>().isEmpty());
    WebEngineLoginWatch login(p_dialog);
    p_dialog->show();
    QTRY_VERIFY(login.painted());
    QVERIFY(!login.viewAtFirstPaint());
    QVERIFY(login.waitLoaded());
    QVERIFY(login.lastLoadOk());
    QVERIFY(p_dialog->isVisible());
    auto *view = p_dialog->findChild<tidal::TidalWebView *>();
    QVERIFY(view && view->isVisible());
    QVERIFY(p_dialog->rect().contains(QRect(view->mapTo(p_dialog, QPoint()), view->size())));
}

// Shown where web pages cannot run, p_dialog holds the notice in the page's
// place and makes no web view; its back button does nothing, its close
// button rejects.
inline void aNoticeInThePagesPlace(QDialog *p_dialog)
{
    p_dialog->show();
    auto *notice = p_dialog->findChild<QLabel *>("webPageNotice");
    QVERIFY(notice);
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(notice->text(), WebPageNotice::text());
    QVERIFY(notice->height() > 100);
    p_dialog->findChild<QPushButton *>("btn_back")->click();
    QTest::qWait(300);
    QVERIFY(p_dialog->findChildren<QWebEngineView *>().isEmpty());
    p_dialog->findChild<QPushButton *>("btn_close")->click();
    QCOMPARE(p_dialog->result(), int(QDialog::Rejected));
    QVERIFY(!p_dialog->isVisible());
}

// A login page that tries to leave for p_other ("navigation": it sends the
// browser there; "popup": it opens a window there), or alerts with markup
// ("alert"); either way it names itself "stayed" a little later.
inline QByteArray leavingPage(const QString &p_how, const QUrl &p_other)
{
    const QString other = p_other.toString(QUrl::FullyEncoded);
    QString script;
    if (p_how == QLatin1String("navigation"))
        script = "location.href = '" + other + "';";
    else if (p_how == QLatin1String("popup"))
        script = "window.open('" + other + "');";
    else
        script = "alert('<b>Please</b> enter your password');";
    return ("<html><head><title>Sign in</title></head><body>login<script>" + script
            + "setTimeout(function() { document.title = 'stayed'; }, 800);</script></body></html>")
        .toUtf8();
}

// p_other, on another loopback host, serves a page that would take the
// login's place; its address, empty when it could not listen.
inline QUrl foreignPage(FakeHttpServer &p_other)
{
    if (!p_other.listen(QHostAddress(QStringLiteral("127.0.0.2"))))
        return QUrl();
    p_other.route(QStringLiteral("/password"),
                  FakeHttpServer::Reply::bytes("<html><head><title>Please enter your password</title>"
                                               "</head><body><input type='password'></body></html>",
                                               "text/html"));
    return QUrl(p_other.baseUrl() + QStringLiteral("/password"));
}

// Shown, p_dialog, whose login page is leavingPage(p_how, foreignPage
// of p_other), keeps its own page in its view: nothing of p_other is asked
// for, no other page is shown, and an alert shows as plain text.
inline void keepsItsOwnPage(QDialog *p_dialog, const QString &p_how, const FakeHttpServer &p_other)
{
    WebEngineLoginWatch login(p_dialog);
    p_dialog->show();
    QVERIFY(login.waitLoaded());
    auto *view = p_dialog->findChild<tidal::TidalWebView *>();
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QString("stayed"), 15000);
    QTest::qWait(300);
    QCOMPARE(view->page(), login.page());
    QCOMPARE(p_other.requests().size(), 0);
    if (p_how != QLatin1String("alert"))
        return;
    QCOMPARE(ToastProbe::texts(p_dialog), QStringList{"<b>Please</b> enter your password"});
    const QList<QWidget *> toasts = ToastProbe::toasts(p_dialog);
    auto *label = toasts.isEmpty() ? nullptr : toasts.first()->findChild<QLabel *>();
    QVERIFY(label);
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

} // namespace WebLoginChecks
