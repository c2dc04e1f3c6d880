#pragma once
// A radio channel tile: a numbered stock picture 214 x 214 with the channel
// name laid over it, and a dark overlay under the mouse holding the buttons
// of its hover mode: 0 heart ("fav") and play, 1 play only, 2 delete ("del").
#include <QString>
#include <QWidget>

class HoverIconButton;
class QLabel;
class QPushButton;

class ImageLabelRadio : public QWidget
{
    Q_OBJECT
public:
    static constexpr int tileSize = 214;
    static constexpr int buttonSize = 60;

    explicit ImageLabelRadio(QWidget *parent = nullptr, int p_hoverMode = 0);

    void setDefaultThumbnail(int p_number);
    void setOverlayText(QString p_text);
    // Heart on or off; only tiles of hover mode 0 have a heart.
    void setFavorite(bool p_flagFavorite);
    bool getFavorite() const { return flagFavorite; }
    void setHover();

    int getHoverMode() const { return hoverMode; }
    QString getOverlayText() const { return overlayText; }
    // The hover button of a code ("fav", "play", "del"), or null.
    QPushButton *hoverButton(const QString &p_code) const;

signals:
    void clickedHoverItem(QString p_code);

protected:
    void enterEvent(QEvent *p_event) override;
    void leaveEvent(QEvent *p_event) override;
    void mouseMoveEvent(QMouseEvent *p_event) override;
    // What takes a click on the picture beside the icons; none here.
    virtual const QWidget *clickedBody() const { return nullptr; }

    QLabel *baseLabel() const { return lb_base; }
    QWidget *hoverLayer() const { return hoverWidget; }
    bool isHoverEnabled() const { return flagHover; }

private slots:
    void clickedHoverItem();

private:
    void setupButtonRow();
    void placeName(bool p_flagHovered);
    void fitOverlayText();

    int hoverMode = 0;
    bool flagHover = false;
    bool flagFavorite = true;
    QString overlayText;
    QLabel *lb_base = nullptr;
    QLabel *lb_text = nullptr;
    QWidget *hoverWidget = nullptr;
    HoverIconButton *btn_fav = nullptr;
};
