/*
 * Builds the explore page and turns its buttons into page moves. The constructor lays out the
 * genre area, the two entry buttons and the album sections, while genre buttons and section
 * contents wait until the page is shown. Each button carries a number as a property, which the
 * shared click slots read back through sender() to find the genre or the page code.
 */
#include "qobuz/qobuzexplore.h"

#include "qobuz/proccommon.h"
#include "qobuz/qobuzgenresmain.h"
#include "widget/flowlayout.h"
#include "widget/focusringstyle.h"
#include "widget/outsidetext.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace qobuz {

namespace {
const int EXPLORE_BTN_GENRES = 1;
const int EXPLORE_GENRE_SPACING = 20;
// Indexed by a button's "code" property, so the order must follow entryTexts in the constructor: 0
// for NEW, 1 for TOP.
const char *const EXPLORE_SPECIFIC_CODES[] = {"Q_EXPLORE_NEW_MAIN", "Q_EXPLORE_TOP_MAIN", "Q_EXPLORE_RISING_MAIN"};

QPushButton *exploreChoiceButton(const QString &p_text, const QString &p_style, QWidget *p_parent)
{
    auto *btn = new QPushButton(p_parent);
    OutsideText::setButtonText(btn, p_text);
    btn->setStyleSheet(p_style);
    FocusRingStyle::setShapeRadius(btn, 20);
    btn->setCursor(Qt::PointingHandCursor);
    return btn;
}
} // namespace

QobuzExplore::QobuzExplore(QWidget *parent)
    : AbstractQobuzFeaturedMain(true, parent)
{
    addSubTitleRow(tr("Genres"), tr("View as List"), EXPLORE_BTN_GENRES);
    // Added while still empty to hold its place above the entries; addGenreButtons() fills it
    // later.
    auto *genres = new QWidget(this);
    flow_genre = new FlowLayout(genres, 0, EXPLORE_GENRE_SPACING, EXPLORE_GENRE_SPACING);
    box_contents->addWidget(genres);
    box_contents->addSpacing(EXPLORE_GENRE_SPACING);

    // The new and top pages are reached from here only.
    auto *entries = new QWidget(this);
    auto *hl_entries = new QHBoxLayout(entries);
    hl_entries->setContentsMargins(0, 0, 0, 0);
    hl_entries->setSpacing(EXPLORE_GENRE_SPACING);
    const QStringList entryTexts{tr("NEW"), tr("TOP")};
    for (int code = 0; code < entryTexts.size(); ++code) {
        QPushButton *btn = exploreChoiceButton(entryTexts.at(code), getStyle_roundButton(), entries);
        btn->setProperty("code", code);
        connect(btn, &QPushButton::clicked, this, &QobuzExplore::slot_clickBtn_specificPart);
        hl_entries->addWidget(btn);
    }
    hl_entries->addStretch();
    box_contents->addWidget(entries);
    box_contents->addSpacing(EXPLORE_GENRE_SPACING);

    addSections(true);
}

void QobuzExplore::setActivePage()
{
    AbstractQobuzFeaturedMain::setActivePage();
    // Tried again on each visit until the genre list has entries, apart from the sections, which
    // are loaded on the first visit whether or not genres were there.
    if (!flagGenreBtnsBuilt)
        addGenreButtons();
    if (flagLoaded)
        return;
    flagLoaded = true;
    loadSections(0);
}

void QobuzExplore::addGenreButtons()
{
    const int count = ProcCommon::getCount_listGenre();
    if (count <= 0)
        return;
    // Set only once there are genres to show, since an empty list returns above and leaves the
    // next visit free to try again; after that, no second set of buttons is added.
    flagGenreBtnsBuilt = true;
    for (int i = 0; i < count; ++i) {
        QPushButton *btn = exploreChoiceButton(ProcCommon::getGenreInfo(i).name, getStyle_roundButton(), this);
        // A position in the genre list, not a genre id; the click slot looks the genre up again by
        // it.
        btn->setProperty("idx", i);
        connect(btn, &QPushButton::clicked, this, &QobuzExplore::slot_clickBtn_choseDetailGenre);
        flow_genre->addWidget(btn);
    }
}

void QobuzExplore::slot_clickBtn_subTitle_side(int p_btnId)
{
    if (p_btnId == EXPLORE_BTN_GENRES)
        movePage_withData(QJsonObject(), "Q_EXPLORE_GENRES_ALL");
    else
        AbstractQobuzFeaturedMain::slot_clickBtn_subTitle_side(p_btnId);
}

void QobuzExplore::slot_clickBtn_choseDetailGenre()
{
    if (!sender())
        return;
    emit signal_clickedMovePage(
        QobuzGenresMain::genreMessage(ProcCommon::getGenreInfo(sender()->property("idx").toInt())));
}

void QobuzExplore::slot_clickBtn_specificPart()
{
    if (!sender())
        return;
    const int code = sender()->property("code").toInt();
    // The array size divided by the size of one entry gives 3, so codes 0 to 2 pass and any other
    // is ignored.
    if (code >= 0 && code < int(sizeof(EXPLORE_SPECIFIC_CODES) / sizeof(*EXPLORE_SPECIFIC_CODES)))
        movePage_withData(QJsonObject(), EXPLORE_SPECIFIC_CODES[code]);
}

} // namespace qobuz
