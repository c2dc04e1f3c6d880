#pragma once
// The frame shared by the first-run pages: the picture on the left keeping
// the ratio 8 to 9, the text panel taking the rest (never under 960 px).
#include <QImage>
#include <QWidget>

#include <future>

class QLabel;
class QPushButton;
class QVBoxLayout;

class AbstractIntroPage : public QWidget {
    Q_OBJECT
public:
    // p_decodedAhead: p_picture's decoding started before the page
    // (decodePicture), taken over; without it the page starts its own.
    AbstractIntroPage(const QString &p_picture, bool p_flagAlignTop, QWidget *parent = nullptr,
                      std::future<QImage> p_decodedAhead = {});

    // Starts decoding p_picture on a thread of its own, for a page built
    // later: the window that opens with it is set up meanwhile. It may
    // start before the application object. A future never taken waits for
    // its thread where its owner is destroyed.
    static std::future<QImage> decodePicture(const QString &p_picture);

    QLabel *imageLabel() const { return lb_image; }
    QWidget *textPanel() const { return widget_text; }

signals:
    void clickedNext();

protected:
    // Builders of the text panel's items, every one centred.
    void addStretch(int p_stretch);
    QLabel *addText(const QString &p_text, const QString &p_style);
    void addWidget(QWidget *p_widget);
    QPushButton *addButton(const QString &p_text);

    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString picturePath;
    // The picture is decoded on a thread of its own from the page's start
    // (or before) and taken at its first show: the window is built
    // meanwhile. A page never shown waits for it as it is destroyed.
    std::future<QImage> picture;
    QLabel *lb_image = nullptr;
    QWidget *widget_text = nullptr;
    QVBoxLayout *vl_text = nullptr;
};
