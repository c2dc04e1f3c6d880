/*
 * Builds a search field with a remote button beside it and passes on what is typed, submitted or
 * clicked. Each text change makes earlier suggestion requests stale and, unless the text is blank,
 * sends a new one. An answer must pass the checks in slot_responseHttp before it leaves through
 * linker, which also carries the submitted search. The button's state and its icon are changed
 * together.
 */
#include "home/searchremotebar.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"
#include "widget/customlineedit.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

namespace {
const int REQ_SUGGESTIONS = 3;
// 500 for the field plus the 77 of BAR_REMOTE_WIDTH.
const int BAR_MAX_WIDTH = 577;
const int BAR_REMOTE_WIDTH = 77;
// Held without the ':' of a Qt resource path, which the constructor adds for the button.
const char *const IMG_REMOTE = "/images/icon_remote.png";
const char *const IMG_REMOTE_GOLD = "/images/icon_remote_gold.png";
}

SearchRemoteBar::SearchRemoteBar(QWidget *parent) : QWidget(parent)
{
    linker = Linker::getInstance();

    le_search = new CustomLineEdit;
    le_search->setObjectName("le_search");
    le_search->setStyleSheet("#le_search { background-color:white; border-radius:20px; font-size:15px; "
                             "color:#333333; padding-left:35px;}");
    le_search->setMaxLength(50);
    le_search->setFixedSize(500, 40);

    // The icon is a child of the field and covers its left end; the padding-left of 35px keeps the
    // text clear of it.
    QLabel *lb_magnifier = UiUtil::createImageLabel(":/images/icon_ser.png", le_search);
    lb_magnifier->setStyleSheet("background-color:rgba(0,0,0,0);margin-bottom:30px;");
    lb_magnifier->move(0, 0);

    btn_remote = UiUtil::createImageButton("btn_remote", QString(":") + IMG_REMOTE, nullptr);
    btn_remote->setFixedSize(80, 70);
    btn_remote->setCursor(Qt::PointingHandCursor);

    auto *hl = new QHBoxLayout;
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(0);
    hl->addWidget(le_search);
    hl->addWidget(btn_remote);

    auto *widget_bar = new QWidget;
    widget_bar->setObjectName("searchRemoteBar");
    widget_bar->setStyleSheet("#searchRemoteBar { background-color:transparent; }");
    widget_bar->setLayout(hl);

    auto *vl = new QVBoxLayout(this);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setSpacing(0);
    vl->addWidget(widget_bar);
    setFixedSize(BAR_MAX_WIDTH, 69);

    // Connected by name: a renamed slot still compiles and fails only at run time.
    connect(btn_remote, SIGNAL(clicked()), this, SLOT(clickedRemoteBtn()));
    connect(le_search, SIGNAL(signal_textChanged(QString)), this, SLOT(slot_textChanged(QString)));
    connect(le_search, SIGNAL(signal_clickedEnter(QString)), this, SLOT(slot_returnPressed(QString)));
}

void SearchRemoteBar::setRemoteIcon(bool flagGold)
{
    UiUtil::swapStyleImage(btn_remote, flagGold, IMG_REMOTE, IMG_REMOTE_GOLD);
}

// Emits nothing, unlike a click, so a caller can set the button without getting clickedRemote
// back.
void SearchRemoteBar::setSelectedRemoteBtn()
{
    flagSelectedRemote = true;
    setRemoteIcon(true);
}

void SearchRemoteBar::setUnselectedRemoteBtn()
{
    if (!flagSelectedRemote)
        return;
    flagSelectedRemote = false;
    setRemoteIcon(false);
}

// A width of 700 is capped to 577 and leaves the field 500; 400 gives the field 323.
void SearchRemoteBar::setBarWidth(int width)
{
    const int capped = qMin(width, BAR_MAX_WIDTH);
    le_search->setFixedWidth(capped - BAR_REMOTE_WIDTH);
    setFixedWidth(capped);
}

void SearchRemoteBar::clickedRemoteBtn()
{
    flagSelectedRemote = !flagSelectedRemote;
    setRemoteIcon(flagSelectedRemote);
    emit clickedRemote(flagSelectedRemote);
}

void SearchRemoteBar::slot_textChanged(QString p_text)
{
    // Every change makes the replies for earlier texts stale.
    suggestionGuard.dropAll();
    // Blank text asks for nothing; an empty object goes out instead, but only while the field has
    // focus.
    if (!p_text.trimmed().isEmpty())
        requestSuggestions(p_text);
    else if (le_search->hasFocus())
        emit linker->signal_searchSuggestionsChanged(QJsonObject());
}

void SearchRemoteBar::requestSuggestions(const QString &p_text)
{
    QUrlQuery query;
    query.addQueryItem("client", "firefox");
    UrlUtil::addValue(query, "q", p_text);
    query.addQueryItem("ds", "yt");
    query.addQueryItem("hl", "kr");

    auto *http = NetworkHttp::create(this, &SearchRemoteBar::slot_responseHttp);
    // Tagged before it is sent, so that slot_responseHttp can match the reply to the latest text.
    suggestionGuard.tag(http);
    http->request(REQ_SUGGESTIONS, global.api_suggestion + "/complete/search", query, false, false);
}

void SearchRemoteBar::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // Released before the checks, so no early return leaves it behind. A direct call has no sender
    // and skips the stale check.
    QObject *http = sender();
    if (http)
        http->deleteLater();
    if (p_id != REQ_SUGGESTIONS || !le_search->hasFocus())
        return;
    if (le_search->text().isEmpty()) {
        emit linker->signal_searchSuggestionsChanged(QJsonObject());
        return;
    }
    if (http && !suggestionGuard.isCurrent(http))
        return; // answers a text that has been changed since
    emit linker->signal_searchSuggestionsChanged(p_jsonObject);
}

void SearchRemoteBar::slot_returnPressed(QString p_text)
{
    emit linker->signal_search(p_text);
}
