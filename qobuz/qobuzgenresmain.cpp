/*
 * Shows the album sections of one genre and builds the message that leads to such a page. A
 * message only stores the genre and marks a reload; the loading itself happens in setActivePage(),
 * so the message has to come before the page is shown.
 */
#include "qobuz/qobuzgenresmain.h"

#include "core/jsonutil.h"
#include "widget/outsidetext.h"

#include <QHash>
#include <QLabel>

namespace qobuz {

namespace {
const QHash<int, QString> &genrePageCodes()
{
    static const QHash<int, QString> codes{
        {3, "Q_EXPLORE_GENRES_BLUES"},    {4, "Q_EXPLORE_GENRES_COUNTRY"},      {5, "Q_EXPLORE_GENRES_FOLK"},
        {10, "Q_EXPLORE_GENRES_CLASSIC"}, {59, "Q_EXPLORE_GENRES_OTHER"},       {64, "Q_EXPLORE_GENRES_ELECTRO"},
        {80, "Q_EXPLORE_GENRES_JAZZ"},    {91, "Q_EXPLORE_GENRES_SOUNDTRACKS"}, {94, "Q_EXPLORE_GENRES_WORLD"},
        {112, "Q_EXPLORE_GENRES_POP"},    {116, "Q_EXPLORE_GENRES_METAL"},      {127, "Q_EXPLORE_GENRES_SOUL"},
        {133, "Q_EXPLORE_GENRES_HIPHOP"}, {149, "Q_EXPLORE_GENRES_LATIN"}};
    return codes;
}

bool genreHasStillTrending(int p_genreId)
{
    return p_genreId == 10 || p_genreId == 80;
}
} // namespace

QobuzGenresMain::QobuzGenresMain(QWidget *parent)
    : AbstractQobuzFeaturedMain(false, parent)
{
    label_title = addMainTitleLabel(" ");
}

QString QobuzGenresMain::pageCodeOfGenre(int p_genreId)
{
    // An id missing from the table gives an empty string, which genreMessage() takes as a reason
    // to leave "pageCode" out.
    return genrePageCodes().value(p_genreId);
}

QJsonObject QobuzGenresMain::genreMessage(const GenreInfo &p_genre)
{
    QJsonObject message{{"name", p_genre.name}, {"genre_id", p_genre.id}, {"path", p_genre.slug}};
    const QString code = pageCodeOfGenre(p_genre.id);
    if (!code.isEmpty())
        message.insert("pageCode", code);
    return message;
}

void QobuzGenresMain::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    flagNeedReload = false;
    const int id = JsonUtil::getInt(p_jsonObj, "genre_id", 0);
    // The genre already held needs no reload. A fresh page holds 0, and a message without
    // "genre_id" also reads as 0, so it leaves a fresh page unloaded.
    if (id == genre_id)
        return;
    flagNeedReload = true;
    OutsideText::setLabel(label_title, JsonUtil::getString(p_jsonObj, "name", ""));
    genre_id = id;
}

void QobuzGenresMain::setActivePage()
{
    AbstractQobuzFeaturedMain::setActivePage();
    if (!flagNeedReload)
        return;
    flagNeedReload = false;
    // One page stands for one genre: its sections are built by its first load.
    if (!flagSectionsBuilt) {
        flagSectionsBuilt = true;
        // Needs genre_id to be set already: 10 and 80 get the "Still trending" section, while 112,
        // for example, does not.
        addSections(genreHasStillTrending(genre_id));
    }
    loadSections(genre_id);
}

} // namespace qobuz
