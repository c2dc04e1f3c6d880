#pragma once
// One-line label whose text, when longer than the room, runs from right to
// left through the widget over and over.
#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

class TextLongAnimation : public QWidget {
    Q_OBJECT
public:
    TextLongAnimation(int p_maxWidth, int p_minWidth, int p_height, QWidget *parent = nullptr);

    void setText(const QString &p_text);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setLabelVisible(bool p_flagVisible);

    static const int kNotStarted = -123456;

    QString m_text;
    int m_offset = kNotStarted;
    int m_areaWidth = 0;
    int m_minWidth;
    QLabel *m_label;
    QVBoxLayout *m_layout;
    QTimer m_runTimer; // drives the repaint while the text runs
    int m_labelState = -1;
};
