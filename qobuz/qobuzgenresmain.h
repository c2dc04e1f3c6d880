#pragma once
// One Qobuz genre: its featured album sections ("Still trending" only for
// the genres that have it). Each genre code has a page of its own, loaded
// when it is shown with a genre other than the one it holds; empty or
// failed sections stay empty.
#include "qobuz/abstractqobuzfeaturedmain.h"
#include "qobuz/genreinfo.h"

class QLabel;

namespace qobuz {

class QobuzGenresMain : public AbstractQobuzFeaturedMain {
    Q_OBJECT
public:
    explicit QobuzGenresMain(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;

    // The genre's page code; empty for a genre without a page of its own.
    static QString pageCodeOfGenre(int p_genreId);
    // {"pageCode" when the genre has one, "name", "genre_id", "path"}.
    static QJsonObject genreMessage(const GenreInfo &p_genre);

private:
    int genre_id = 0;
    bool flagSectionsBuilt = false;
    QLabel *label_title = nullptr;
};

} // namespace qobuz
