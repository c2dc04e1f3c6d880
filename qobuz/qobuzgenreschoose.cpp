/*
 * Builds one clickable row per genre and opens the chosen genre's page. The constructor reads the
 * genre list once and gives each row its position in that list; the click slot reads the position
 * back, fetches the genre and sends the message that QobuzGenresMain builds for it. With an empty
 * genre list only the title is shown.
 */
#include "qobuz/qobuzgenreschoose.h"

#include "qobuz/proccommon.h"
#include "qobuz/qobuzgenresmain.h"
#include "widget/flowlayout.h"
#include "widget/outsidetext.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qobuz {

namespace {
const int GENRE_ROW_WIDTH = 785;
const int GENRE_ROW_HEIGHT = 70;
const int GENRE_TEXT_LEFT = 34;
const int GENRE_FLOW_HSPACING = 20;
const int GENRE_RIGHT_MARGIN = 33;
const char *const GENRE_ROW_STYLE = "QPushButton { background-color: transparent; border: none; }"
                                    "QPushButton:hover { background-color: #4d4d4d; }";
} // namespace

QobuzGenresChoose::QobuzGenresChoose(QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent)
{
    addMainTitle(tr("Genres"));
    auto *rows = new QWidget(this);
    rows->setContentsMargins(0, 0, GENRE_RIGHT_MARGIN, 0);
    auto *flow = new FlowLayout(rows, 0, GENRE_FLOW_HSPACING, 0);
    for (int i = 0; i < ProcCommon::getCount_listGenre(); ++i) {
        // A cell stacks the button and its dividing line without gaps, 70 + 1 = 71 pixels high, so
        // the flow layout moves them as one.
        auto *cell = new QWidget(rows);
        auto *vl = new QVBoxLayout(cell);
        vl->setContentsMargins(0, 0, 0, 0);
        vl->setSpacing(0);
        auto *btn = new QPushButton(cell);
        btn->setFixedSize(GENRE_ROW_WIDTH, GENRE_ROW_HEIGHT);
        btn->setStyleSheet(GENRE_ROW_STYLE);
        btn->setCursor(Qt::PointingHandCursor);
        btn->setProperty("idx", i);
        QLabel *label = OutsideText::createLabel(ProcCommon::getGenreInfo(i).name, btn);
        label->setStyleSheet("font-size: 18px; color: #ffffff; background-color: transparent;");
        // Starts 34 pixels in and takes the remaining 785 - 34 = 751, so the label ends at the
        // button's right edge.
        label->setGeometry(GENRE_TEXT_LEFT, 0, GENRE_ROW_WIDTH - GENRE_TEXT_LEFT, GENRE_ROW_HEIGHT);
        // The label covers most of the button; this lets hover and clicks reach the button
        // beneath.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(btn, &QPushButton::clicked, this, &QobuzGenresChoose::slot_clickGenreBtn);
        auto *line = new QWidget(cell);
        line->setFixedSize(GENRE_ROW_WIDTH, 1);
        line->setStyleSheet("background-color: #4d4d4d;");
        vl->addWidget(btn);
        vl->addWidget(line);
        flow->addWidget(cell);
    }
    box_contents->addWidget(rows);
}

void QobuzGenresChoose::slot_clickGenreBtn()
{
    if (sender())
        emit signal_clickedMovePage(
            QobuzGenresMain::genreMessage(ProcCommon::getGenreInfo(sender()->property("idx").toInt())));
}

} // namespace qobuz
