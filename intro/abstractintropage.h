#pragma once
// The frame shared by the first-run pages: the picture on the left keeping
// the ratio 8 to 9, the text panel taking the rest (never under 960 px).
#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

class AbstractIntroPage : public QWidget {
    Q_OBJECT
public:
    explicit AbstractIntroPage(const QString &p_picture, bool p_flagAlignTop, QWidget *parent = nullptr);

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
    QString picture; // decoded on first show: only one page of the intro shows at start
    QLabel *lb_image = nullptr;
    QWidget *widget_text = nullptr;
    QVBoxLayout *vl_text = nullptr;
};
