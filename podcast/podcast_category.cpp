/*
 * Fills a scrolling flow of buttons from the catalogue's genre list and turns a click into a page
 * request. requestData() empties the flow and then posts; the answer reaches slot_responseHttp(),
 * which appends without clearing, so the clearing has to come first. Each button carries its
 * genre's id and name as dynamic properties, and slot_clickedItem() reads them back from the
 * sender, so no separate list of genres is kept. The number of buttons in the layout doubles as
 * the loaded state.
 */
#include "podcast/podcast_category.h"

#include "core/constants.h"
#include "podcast/podcastapi.h"
#include "widget/flowlayout.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QJsonArray>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const char *const PROPERTY_GENRE_ID = "genreID";
const char *const PROPERTY_GENRE_NAME = "collectionName";

// Of a button's fixed 70 px height, 29 go to the top padding and 2 to the bottom line, which
// leaves 39 for the name.
QString genreButtonStyle()
{
    return QStringLiteral("QPushButton{background-color:transparent;") + QStringLiteral("text-align:left top;")
           + QStringLiteral("padding-left:5px;padding-top:29px;") + QStringLiteral("color:#FFFFFF;font-size:20px;")
           + QStringLiteral("border:0px;") + QStringLiteral("border-bottom:2px solid #303030;}")
           + QStringLiteral("QPushButton:hover{ background-color:#333333;}");
}

} // namespace

Podcast_Category::Podcast_Category(QWidget *parent)
    : QWidget(parent)
{
    flowLayout = new FlowLayout(0, 21, 0);
    flowLayout->setSizeConstraint(QLayout::SetNoConstraint);

    auto *widget_flow = new QWidget();
    widget_flow->setContentsMargins(0, 0, 0, 0);
    widget_flow->setLayout(flowLayout);

    auto *scrollArea = new QScrollArea();
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // QScrollArea wants the layout in place before setWidget(), so the flow is set on widget_flow
    // first.
    scrollArea->setWidget(widget_flow);
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(33, 11, 33, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(scrollArea);
}

int Podcast_Category::buttonCount() const
{
    return flowLayout->count();
}

void Podcast_Category::requestData(bool force)
{
    // After a failed answer the flow is still empty and flagRequesting is false, so the next
    // unforced call asks again. A forced call goes through even while a request is running.
    if (!force && (flagRequesting || flowLayout->count() > 0))
        return;
    UiUtil::clearLayout(flowLayout);
    flagRequesting = true;
    PodcastApi::postCatalogue(this, guard, guard.begin(), HTTP_GENRES, PodcastApi::genres,
                              QJsonObject{{"countryID", PodcastApi::countryID()}},
                              [this](int p_id, const QJsonObject &p_reply) {
                                  flagRequesting = false;
                                  slot_responseHttp(p_id, p_reply);
                              });
}

void Podcast_Category::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_GENRES || !PodcastApi::isCatalogueSuccess(p_jsonObject))
        return;
    const QJsonArray genres = p_jsonObject.value(QLatin1String("data")).toArray();
    for (const QJsonValue &value : genres) {
        const QJsonObject genre = value.toObject();
        // An entry lacking either key gets no button; toInt() yields 0 for an id that is not a
        // JSON number.
        if (genre.contains(QLatin1String("genreID")) && genre.contains(QLatin1String("genreName")))
            appendGenre(genre.value(QLatin1String("genreID")).toInt(),
                        genre.value(QLatin1String("genreName")).toString());
    }
}

void Podcast_Category::appendGenre(int p_genreID, const QString &p_name)
{
    // A button reads "&" as a shortcut mark: "Health & Fitness" shows as typed.
    auto *button = new QPushButton;
    OutsideText::setButtonText(button, p_name);
    button->setFixedSize(522, 70);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty(PROPERTY_GENRE_ID, p_genreID);
    // The name is kept apart from the button text, which is prepared for display, so that the
    // signal passes on the catalogue's own spelling.
    button->setProperty(PROPERTY_GENRE_NAME, p_name);
    button->setStyleSheet(genreButtonStyle());
    connect(button, &QPushButton::clicked, this, &Podcast_Category::slot_clickedItem);
    flowLayout->addWidget(button);
}

void Podcast_Category::slot_clickedItem()
{
    // sender() is null when the slot is called directly instead of by a signal; nothing is emitted
    // then.
    const QObject *button = sender();
    if (!button)
        return;
    emit signal_reqSubPage(QJsonObject{{"viewAllMode", PAGECODE_PC_CATEGORY_DETAIL},
                                       {"genreID", button->property(PROPERTY_GENRE_ID).toInt()},
                                       {"collectionName", button->property(PROPERTY_GENRE_NAME).toString()}});
}
