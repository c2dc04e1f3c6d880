/*
 * Builds one full-width clickable row per genre in the constructor, each made of a button with a
 * label and a separator line. The rows are not rebuilt afterwards, so the page must be created
 * once the shared genre list is filled, or it stays empty. A click reads the row's index from the
 * button and opens that genre's page with its name and path.
 */
#include "tidal/tidalgenreschoose.h"

#include "core/constants.h"
#include "tidal/proccommon.h"
#include "widget/flowlayout.h"
#include "widget/outsidetext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tidal {

namespace {
const int GENRES_ROW_WIDTH = 785;
const int GENRES_ROW_HEIGHT = 70;
} // namespace

TidalGenresChoose::TidalGenresChoose(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    addMainTitle("Genres");
    FlowLayout *flow = createFlowLayout(20, 0);
    flow->parentWidget()->setContentsMargins(0, 5, 33, 10);
    box_contents->addWidget(flow->parentWidget());

    for (int i = 0; i < ProcCommon::getCount_listGenre(); ++i) {
        auto *button = new QPushButton();
        button->setFixedSize(GENRES_ROW_WIDTH, GENRES_ROW_HEIGHT);
        // Position in the shared genre list, read back by slot_clickGenreBtn. The name and path
        // are looked up again at click time.
        button->setProperty("idx", i);
        button->setCursor(Qt::PointingHandCursor);
        // The leading dot limits the rule to plain QPushButton objects, leaving subclasses alone.
        button->setStyleSheet(".QPushButton{ background-color:transparent; } "
                              ".QPushButton:hover { background-color:#4d4d4d; } ");
        QLabel *name = OutsideText::createLabel(ProcCommon::getGenreInfo(i).name);
        name->setStyleSheet(".QLabel { background-color:transparent; color:#ffffff; font-size:18px;}");
        auto *hl = new QHBoxLayout(button);
        hl->setContentsMargins(34, 0, 0, 0);
        hl->addWidget(name);
        connect(button, &QPushButton::clicked, this, &TidalGenresChoose::slot_clickGenreBtn);

        auto *line = new QWidget();
        line->setFixedHeight(1);
        line->setStyleSheet("background-color:#4d4d4d;");
        // Button and line share one widget so that the flow layout places them as a single item
        // and never separates them.
        auto *row = new QWidget();
        auto *vl = new QVBoxLayout(row);
        vl->setContentsMargins(0, 0, 0, 0);
        vl->setSpacing(0);
        vl->addWidget(button);
        vl->addWidget(line);
        flow->addWidget(row);
    }
}

void TidalGenresChoose::slot_clickGenreBtn()
{
    const int idx = sender() ? sender()->property("idx").toInt() : -1;
    const ProcCommon::GenreMoodInfo genre = ProcCommon::getGenreInfo(idx);
    movePage_namedPath(PAGECODE_T_EXPLORE_GENRES_MAIN, genre.name, genre.path);
}

} // namespace tidal
