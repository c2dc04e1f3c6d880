#pragma once
// One playlist row of the member's page: a title with "View All" above
// either a message ("Gathering Information", "There is no ...") or a
// horizontal, drag-scrolled row of playlist tiles.
#include <QMargins>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;

class MyPagePlaylistSection : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        QString title;
        QString firstMessage;
        int messageHeight = 0;
        int tileSpacing = 0;
        QMargins tileMargins;
    };
    explicit MyPagePlaylistSection(const Look &p_look, QWidget *parent = nullptr);

    QPushButton *viewAllButton() const { return btn_viewAll; }
    QString title() const;

    // Removes every tile and shows p_message in their place.
    void showMessage(const QString &p_message);
    void clearTiles();
    // What a tile is built under, so that the row takes it without styling
    // its whole tree a second time.
    QWidget *tileParent() const { return widget_tiles; }
    // The tile joins the row (the row is shown by showTiles).
    void addTile(QWidget *p_tile);
    void showTiles();

    bool isShowingTiles() const;
    QString messageText() const;
    int tileCount() const;

private:
    QWidget *createHeader(const QString &p_title);
    QWidget *createTileArea(const Look &p_look);

    QLabel *lb_title = nullptr;
    QLabel *lb_message = nullptr;
    QPushButton *btn_viewAll = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *widget_tiles = nullptr;
    QHBoxLayout *hl_tiles = nullptr;
    QScrollArea *scrollArea_tiles = nullptr;
    int messageHeight = 0;
};
