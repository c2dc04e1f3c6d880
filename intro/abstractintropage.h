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
    explicit AbstractIntroPage(const QString &p_picture, bool p_flagAlignTop, QWidget *parent = nullptr);

    // Starts decoding a page's picture before the page is built: the page
    // that opens the window takes it, decoded while the window is set up.
    static void decodeAhead(const QString &p_picture);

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
    // The picture is decoded on a thread of its own from the page's start
    // and taken at its first show: the window is built meanwhile.
    std::future<QImage> picture;
    QLabel *lb_image = nullptr;
    QWidget *widget_text = nullptr;
    QVBoxLayout *vl_text = nullptr;
};
