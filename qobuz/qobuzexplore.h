#pragma once
// The Qobuz explore tab: the genre buttons, entries to the new and top
// pages, and the featured album sections of every genre, loaded on the
// first visit. A section that came back empty or failed is asked again a
// bounded number of times; short sections are shown as they came.
#include "qobuz/abstractqobuzfeaturedmain.h"

class FlowLayout;

namespace qobuz {

class QobuzExplore : public AbstractQobuzFeaturedMain {
    Q_OBJECT
public:
    explicit QobuzExplore(QWidget *parent = nullptr);

    void setActivePage() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_clickBtn_choseDetailGenre();
    // The entries' "code": 0 the new page, 1 the top page, 2 the rising page.
    void slot_clickBtn_specificPart();

private:
    void addGenreButtons();

    bool flagGenreBtnsBuilt = false;
    bool flagLoaded = false;
    FlowLayout *flow_genre = nullptr;
};

} // namespace qobuz
