#pragma once
// Base of every sub-page of the streaming-service sections and of the
// second-generation music pages. It gives a page its frame (a title box over
// a content box, with or without a vertical scroll area), builders for the
// usual page pieces, the hooks through which a section router hands data to
// a page and shows it, the routing of an item's "more" menu back to the
// page, and a wheel hook with which list pages load their next results.
#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "widget/optmoretypes.h"
#include "widget/searchsections.h"
#include "widget/delegate/abstracteditlistdelegate.h"

class FlowLayout;
class QAbstractItemDelegate;
class QHBoxLayout;
class QLabel;
class QLayout;
class QListWidget;
class QVBoxLayout;
class VerticalScrollArea;

namespace common {

class AbstractCommonSubWidget : public QWidget {
    Q_OBJECT
public:
    enum MainUIType {
        VerticalScroll = 0,
        NoneScroll = 1,
    };
    Q_ENUM(MainUIType)

    AbstractCommonSubWidget(MainUIType p_uiType, QWidget *parent = nullptr);

    // Called by the section router each time it shows the page, after
    // setJsonObject_forData. The base returns a scrolled page to its top;
    // overrides call it first, then reload when flagNeedReload is set.
    virtual void setActivePage();
    // The "data" of the navigation message; overrides keep what they need
    // and set flagNeedReload when it differs from what they hold.
    virtual void setJsonObject_forData(const QJsonObject &p_jsonObj);

    // For the section routers: the page's signal_clickedMovePage to the
    // receiver's slot, given by its signature.
    static void connect_clickedMovePage(QWidget *p_page, QObject *p_receiver, const char *p_slot);

signals:
    void signal_clickedMovePage(const QJsonObject &p_jsonObject);

public slots:
    virtual void slot_responseHttp(int p_id, QJsonObject p_jsonObj);
    virtual void slot_clickBtn_subTitle_side(int btnId);
    virtual void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section);
    // Each downloader started by fillEditListWidget; overriders hand the
    // sender to applyThumbnail_forEditList with their list and rows.
    virtual void slot_editDelegate_thumbnailDownloaded_fotListWidget();

protected:
    // Wheel turned away from the user.
    virtual void proc_wheelEvent_up();
    // Wheel turned towards the user; list pages ask for their next results.
    virtual void proc_wheelEvent_down();
    // For pages that load by wheel: proc_wheelEvent_down also runs while
    // the content does not fill the scroll area (VerticalScroll pages).
    void fillViewportByWheelPaging();

    // Reaches the page only when its scroll area does not take it, in
    // practice at the end of the list.
    void wheelEvent(QWheelEvent *event) override;

    void addSpacing_contents();
    void addTitleUnderline();
    void addMainTitle(QString p_title);
    QLabel *addMainTitleLabel(QString p_title);
    void addSubTitleRow(QString p_title, QString p_sideText, int p_btnId);
    // A detail page's header (cover, title, buttons) at the top of its
    // contents, 30 px above what follows.
    void addDetailHeader(QWidget *p_header);

    QListWidget *createListWidget(QAbstractItemDelegate *p_delegate);
    QListWidget *addListWidget(QAbstractItemDelegate *p_delegate);
    FlowLayout *createFlowLayout(int p_hSpacing, int p_vSpacing);
    FlowLayout *addFlowLayout(int p_hSpacing, int p_vSpacing);
    VerticalScrollArea *createVerticalScrollArea();
    QHBoxLayout *addHorizontalScroll_forAlbum();
    QHBoxLayout *addHorizontalScroll_forArtist();
    QHBoxLayout *addHorizontalScroll_forPlaylist();
    QHBoxLayout *addHorizontalScroll_forVideo();
    // The sections of a search page (see SearchSections); the track list,
    // drawn by p_trackDelegate, is of fixed height.
    SearchSections addSearchSections(const SearchSections::Titles &p_titles, QAbstractItemDelegate *p_trackDelegate);

    QPixmap getDefaultThumbnail();
    QString getStyle_roundButton();
    // p_index when 0 <= p_index < p_size, else -1.
    int checkIndex(int p_size, int p_index);
    // Hides the first tile of the layout with that index and section, after
    // its item was removed on the server.
    void hideItemWidget(QLayout *p_layout, int p_index, int p_section);
    // The same tile back, when the removal was refused.
    void showItemWidget(QLayout *p_layout, int p_index, int p_section);
    void showToastMsg(QString p_text);

    // Opens the item's "more" menu at the cursor; the choice comes back to
    // the page's slot_optMorePopup_menuClicked with the index and section.
    void makeObj_optMorePopup(QWidget *p_page, OptMoreTypes::PopupMenuMode p_mode, OptMoreTypes::HeaderData p_header,
                              int p_index, int p_section, bool p_flagNoFavorite);
    // Appends one row per record (starting at p_startIndex) with the default
    // cover, and fetches the covers of the rows that name one.
    void fillEditListWidget(QWidget *p_page, const QList<AbstractEditListDelegate::ItemEditData> &p_rows,
                            QListWidget *p_list, int p_startIndex, bool p_fixHeight);
    // Puts a fetched cover into its row; a cover of a row that is gone or
    // holds another item, or bytes that are no picture, change nothing. The
    // downloader is deleted in every case.
    void applyThumbnail_forEditList(QObject *p_downloader, QListWidget *p_list,
                                    const QList<AbstractEditListDelegate::ItemEditData> &p_rows);

    MainUIType uiType;
    bool flagNeedReload = false;
    QVBoxLayout *box_mainTitle = nullptr;
    QVBoxLayout *box_contents = nullptr;
    VerticalScrollArea *scrollArea = nullptr;

private:
    void setUIControl_verticalScroll(QVBoxLayout *p_page);
    void setUIControl_noneScroll(QVBoxLayout *p_page);
    void addContentsWidget(QWidget *p_widget);
    void setItemWidgetVisible(QLayout *p_layout, int p_index, int p_section, bool p_visible);
    QHBoxLayout *addHorizontalScroll(int p_height);
};

} // namespace common
