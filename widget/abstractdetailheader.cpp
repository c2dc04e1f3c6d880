/*
 * Builds the whole header once, in the constructor, and from then on refills its labels and shows
 * or hides its rows. A cover travels from downloadCover through slot_fileDownload_loadImage and
 * the virtual scaleDownloaded to paintImage, while the default cover goes straight to paintImage.
 * Buttons carry their meaning in a "mode" property, which slot_btnClicked_mode reads and passes to
 * emitClicked of the concrete class. Favourite state comes from comparing itemId with
 * myFavoriteIds, so both must be stored before the comparison. A filled title is the sign that an
 * item is shown.
 */
#include "widget/abstractdetailheader.h"

#include "widget/coverfetcher.h"
#include "widget/elidedlabel.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The values of BtnClickMode in both header bases.
enum ButtonMode { AddCollection = 1, Favorite_toAdd, Favorite_toDelete, More, PlayAll, PlayShuffle };

// Upper limit while the column is built, then the exact height once setDescription has run.
constexpr int descriptionHeight = 66;

// The label has no parent until a layout takes it in. The left inset of 30 matches the
// description, the play row and the lock row, so these line up.
QLabel *createHeaderLabel(const QString &p_style, int p_top)
{
    auto *label = new QLabel();
    label->setStyleSheet(p_style);
    label->setContentsMargins(30, p_top, 0, 0);
    return label;
}

} // namespace

AbstractDetailHeader::AbstractDetailHeader(const Look &p_look, QWidget *parent)
    : QWidget(parent)
    , image_width(p_look.cover.width())
    , image_height(p_look.cover.height())
    , descriptionInset(p_look.descriptionInset)
    , covers(new CoverFetcher(this))
{
    // Stretched to exactly the cover size whatever its own shape, unlike downloaded covers, which
    // keep their proportions in the base scaleDownloaded.
    pixmap_default = UiUtil::loadPixmap(p_look.defaultCover)
                         .scaled(p_look.cover, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    lb_image = new QLabel();
    lb_image->setFixedSize(p_look.cover);

    auto *widget_text = new QWidget();
    widget_text->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    vl_text = new QVBoxLayout(widget_text);
    // Creates the play and lock rows as well, so it has to run before they are shown and hidden
    // below.
    setupTextColumn();

    auto *hl_header = new QHBoxLayout(this);
    hl_header->setContentsMargins(0, 0, 33, 0);
    hl_header->setSpacing(0);
    hl_header->addWidget(lb_image, 0, p_look.coverAlignment);
    hl_header->addSpacing(10);
    hl_header->addWidget(widget_text, 1, Qt::AlignBottom);

    // An album counts as playable until setPossiblePlayRows says otherwise. Both rows already sit
    // in a parent here, so show() opens no separate window.
    widget_playRow->show();
    widget_lockRow->hide();
}

void AbstractDetailHeader::setupTextColumn()
{
    vl_text->setContentsMargins(0, 0, 0, 0);
    vl_text->setSpacing(0);
    vl_text->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

    lb_title = createHeaderLabel("color:#FFFFFF; font-size:30px;", 0);
    lb_title->setContentsMargins(30, 0, 0, 0);
    lb_description = new ElidedLabel();
    lb_description->setStyleSheet("color:#E6E6E6; font-size:20px;");
    lb_description->setFrameStyle(QFrame::Box);
    lb_description->setContentsMargins(30, 10, 0, 0);
    lb_description->setMaximumHeight(descriptionHeight);
    lb_owner = createHeaderLabel("color:#b18658; font-size:16px;", 10);
    lb_artist = createHeaderLabel("color:#E6E6E6; font-size:20px;", 10);
    widget_spacer = new QWidget();
    widget_spacer->setContentsMargins(0, 0, 0, 0);
    widget_spacer->setFixedHeight(10);

    // The stretch of 1 gives the title all spare height, and the bottom alignment keeps its text
    // directly above the description.
    vl_text->addWidget(lb_title, 1, Qt::AlignLeft | Qt::AlignBottom);
    vl_text->addWidget(lb_description, 0, Qt::AlignLeft);
    vl_text->addWidget(lb_owner, 0, Qt::AlignLeft | Qt::AlignBottom);
    vl_text->addWidget(lb_artist, 0, Qt::AlignLeft | Qt::AlignBottom);
    vl_text->addWidget(widget_spacer, 0, Qt::AlignLeft | Qt::AlignBottom);
    // No horizontal alignment here, so the button row spans the column instead of shrinking to its
    // size hint.
    vl_text->addWidget(createButtonRow(), 0, Qt::AlignBottom);
    vl_text->addWidget(createPlayRow(), 0, Qt::AlignLeft | Qt::AlignBottom);
    vl_text->addWidget(createLockRow(), 0, Qt::AlignLeft);
}

QPushButton *AbstractDetailHeader::createModeButton(const QString &p_objectName, const QString &p_image, int p_mode)
{
    QPushButton *button = UiUtil::createImageButton(p_objectName, p_image, nullptr);
    button->setFixedSize(60, 60);
    button->setCursor(Qt::PointingHandCursor);
    // Must be set on each button wired to slot_btnClicked_mode; a missing property would read as
    // 0, which is no ButtonMode.
    button->setProperty("mode", p_mode);
    connect(button, &QPushButton::clicked, this, &AbstractDetailHeader::slot_btnClicked_mode);
    return button;
}

QWidget *AbstractDetailHeader::createButtonRow()
{
    btn_addCollect = createModeButton("btn_addCollect", ":images/play_list_add_icon.png", AddCollection);
    btn_fav_toAdd = createModeButton("btn_fav_toAdd", ":/images/list_fav_icon.png", Favorite_toAdd);
    btn_fav_toDelete = createModeButton("btn_fav_toDelete", ":/images/list_fav_icon_on.png", Favorite_toDelete);
    btn_more = createModeButton("btn_more", ":/images/icon_menu.png", More);

    widget_btnRow = new QWidget();
    widget_btnRow->setFixedHeight(70);
    auto *hl_btns = new QHBoxLayout(widget_btnRow);
    hl_btns->setContentsMargins(12, 0, 0, 0);
    hl_btns->setSpacing(0);
    hl_btns->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QPushButton *button : {btn_addCollect, btn_fav_toAdd, btn_fav_toDelete, btn_more})
        hl_btns->addWidget(button);
    return widget_btnRow;
}

QWidget *AbstractDetailHeader::createPlayRow()
{
    QPushButton *btn_playAll = nullptr;
    QPushButton *btn_shuffle = nullptr;
    UiUtil::PlayRowLayout layout;
    layout.margins = QMargins(0, 0, 0, 0);
    layout.leading = 30;
    widget_playRow = UiUtil::createPlayButtonRow(tr("Play all"), tr("Shuffle play"), &btn_playAll, &btn_shuffle, layout);
    widget_playRow->setFixedHeight(50);
    // The top margin counts within the fixed height: 50 - 16 leaves 34 px for the buttons.
    widget_playRow->setContentsMargins(0, 16, 0, 0);
    btn_playAll->setProperty("mode", PlayAll);
    btn_shuffle->setProperty("mode", PlayShuffle);
    connect(btn_playAll, &QPushButton::clicked, this, &AbstractDetailHeader::slot_btnClicked_mode);
    connect(btn_shuffle, &QPushButton::clicked, this, &AbstractDetailHeader::slot_btnClicked_mode);
    return widget_playRow;
}

QWidget *AbstractDetailHeader::createLockRow()
{
    widget_lockRow = new QWidget();
    widget_lockRow->setContentsMargins(30, 16, 0, 0);
    auto *hl_lock = new QHBoxLayout(widget_lockRow);
    hl_lock->setAlignment(Qt::AlignLeft);
    hl_lock->setSpacing(0);
    hl_lock->setContentsMargins(0, 0, 0, 0);
    QLabel *lb_lock = UiUtil::createImageLabel(":/images/bugs/bugs-lock.png", nullptr);
    lb_lock->setFixedSize(30, 30);
    auto *lb_notice = new QLabel(tr("This album cannot be played at the request of the rights holder."));
    lb_notice->setStyleSheet("color:#e6e6e6; font-size:16px;");
    hl_lock->addWidget(lb_lock);
    hl_lock->addWidget(lb_notice, 1, Qt::AlignLeft);
    return widget_lockRow;
}

// Square brackets are turned into angle brackets first, so one pattern removes both kinds:
// "[b]Hi[/b] <i>you</i>" gives "Hi you". Ordinary text in brackets goes too, and a lone "[" stays
// in the result as "<".
QString AbstractDetailHeader::stripHtmlTags(const QString &p_text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = p_text;
    text.replace(QLatin1Char('['), QLatin1Char('<')).replace(QLatin1Char(']'), QLatin1Char('>'));
    return text.remove(tag);
}

// Leaves itemId and the stored favourite ids as they were. With the title empty, storeFavoriteIds
// just stores until the next item is filled in.
void AbstractDetailHeader::initView()
{
    showDefaultCover();
    lb_title->clear();
    lb_description->setText(QString());
    lb_owner->clear();
    lb_artist->clear();
    btn_addCollect->show();
    btn_more->show();
    setFavorite(false);
}

bool AbstractDetailHeader::hasTitle() const
{
    return !lb_title->text().isEmpty();
}

void AbstractDetailHeader::cancelCoverDownload()
{
    covers->drop(0);
}

void AbstractDetailHeader::storeFavoriteIds(const QList<QVariant> &p_ids, bool p_flagApply)
{
    myFavoriteIds = p_ids;
    // The ids are stored first because favoriteIdsContainItem reads them. Without a title, itemId
    // may still belong to the previous item, so the buttons stay untouched.
    if (p_flagApply && hasTitle())
        setFavorite(favoriteIdsContainItem());
}

void AbstractDetailHeader::showDefaultCover()
{
    // Cancelled before painting, or a late cover of the previous item could replace the default
    // one.
    cancelCoverDownload();
    paintImage(pixmap_default);
}

void AbstractDetailHeader::downloadCover(const QString &p_url)
{
    covers->fetch(QUrl(p_url), [this](const QImage &p_image) { slot_fileDownload_loadImage(p_image); });
}

void AbstractDetailHeader::slot_fileDownload_loadImage(const QImage &p_image)
{
    const QPixmap image = QPixmap::fromImage(p_image);
    // Kept at full size; what gets painted is a scaled copy.
    pixmap_downloaded = image;
    paintImage(scaleDownloaded(image));
    resize(size());
}

// Fits the picture inside the cover box: 600x300 in a 200x200 box becomes 200x100. Concrete
// headers can override this to fit it differently.
QPixmap AbstractDetailHeader::scaleDownloaded(const QPixmap &p_image) const
{
    return p_image.scaled(image_width, image_height, Qt::KeepAspectRatio, Qt::FastTransformation);
}

void AbstractDetailHeader::paintImage(const QPixmap &p_image)
{
    QPixmap cover(image_width, image_height);
    // A new pixmap has undefined content; the transparent fill keeps the corners outside the
    // rounded rectangle clear.
    cover.fill(Qt::transparent);
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QBrush(p_image));
    // With AbsoluteSize the radii are pixels, not percentages of the rectangle.
    painter.drawRoundedRect(QRect(0, 0, image_width, image_height), image_cornerRadius, image_cornerRadius,
                            Qt::AbsoluteSize);
    painter.end();
    lb_image->setPixmap(cover);
}

// Shows one of the two buttons even on an own playlist, so applyPlaylistOwnership must come after
// it to keep both hidden.
void AbstractDetailHeader::setFavorite(bool p_flagFavorite)
{
    flagFavorite = p_flagFavorite;
    btn_fav_toDelete->setVisible(p_flagFavorite);
    btn_fav_toAdd->setVisible(!p_flagFavorite);
}

// Repaints nothing; the new values count from the next paintImage or scaleDownloaded.
void AbstractDetailHeader::setImageSizeRadius(int p_width, int p_height, int p_radius)
{
    image_width = p_width;
    image_height = p_height;
    image_cornerRadius = p_radius;
}

void AbstractDetailHeader::setDescription(const QString &p_text)
{
    lb_description->setText(p_text);
    fitDescriptionWidth();
    // Fixes the minimum too, so an empty description still takes its full height unless the label
    // is hidden.
    lb_description->setFixedHeight(descriptionHeight);
}

void AbstractDetailHeader::setVisibleButtons(bool p_flagShow)
{
    widget_btnRow->setVisible(p_flagShow);
}

void AbstractDetailHeader::setVisiblePlayButtons(bool p_flagShow)
{
    widget_playRow->setVisible(p_flagShow);
}

void AbstractDetailHeader::hideButtonRows()
{
    setVisiblePlayButtons(false);
    setVisibleButtons(false);
}

// Keeps the two rows exclusive, whereas setVisiblePlayButtons leaves the lock row alone.
void AbstractDetailHeader::setPossiblePlayRows(bool p_flagPlayable)
{
    widget_playRow->setVisible(p_flagPlayable);
    widget_lockRow->setVisible(!p_flagPlayable);
}

void AbstractDetailHeader::initPlaylistView()
{
    // The qualified call bypasses virtual dispatch, so an initView override can call this method
    // without endless recursion. setMyData below stays virtual.
    AbstractDetailHeader::initView();
    setMyData(false);
}

// flagFavorite survives the own-playlist state: if it is true, passing true hides both buttons and
// a later false brings back the delete button.
void AbstractDetailHeader::applyPlaylistOwnership(bool p_flagMine)
{
    flagMyData = p_flagMine;
    lb_description->setVisible(!p_flagMine);
    btn_addCollect->setVisible(!p_flagMine);
    if (p_flagMine) {
        btn_fav_toAdd->hide();
        btn_fav_toDelete->hide();
    } else {
        // One of the two favourite buttons, the one the state asks for.
        setFavorite(flagFavorite);
    }
}

void AbstractDetailHeader::showPlaylist(const QString &p_title, const QString &p_description, const QString &p_owner,
                                        const QVariant &p_id, bool p_flagCreatedByUser)
{
    lb_artist->hide();
    lb_owner->show();
    lb_description->show();
    OutsideText::setLabel(lb_title, p_title);
    setDescription(p_description);
    OutsideText::setLabel(lb_owner, p_owner);
    widget_spacer->setFixedHeight(20);
    // Needed before favoriteIdsContainItem below, which would otherwise test the previous
    // playlist.
    itemId = p_id;
    if (p_flagCreatedByUser) {
        setMyData(true);
        return;
    }
    // Comes before setFavorite because an override may restore the buttons from the previous
    // playlist's flagFavorite; the lookup then sets the state for this one.
    setMyData(false);
    setFavorite(favoriteIdsContainItem());
}

void AbstractDetailHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A hidden description is skipped; setDescription fits the width again when it sets a text.
    if (!lb_description->isHidden())
        fitDescriptionWidth();
}

void AbstractDetailHeader::fitDescriptionWidth()
{
    // Left-aligned in its layout, the label would take its hinted width, so it is set by hand.
    // With an inset of 300, a 900 px header gives 600, and a 200 px one gives 0 rather than a
    // negative width.
    lb_description->setFixedWidth(qMax(0, width() - descriptionInset));
}

// Relies on sender(), which is null outside a signal delivery, so this slot must not be called
// directly.
void AbstractDetailHeader::slot_btnClicked_mode()
{
    // The favourite buttons change only when the page reports, through
    // setFavorite, that the service accepted the change.
    emitClicked(sender()->property("mode").toInt());
}
