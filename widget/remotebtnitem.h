#pragma once
// The picture-and-caption key of the remote panel, the volume control and
// the output-setting dialogs: a round or rounded-rectangle box. Users attach
// the dynamic property "httpId" to say which key it is.
// A styled push button, so Tab reaches it, Space works it, and the
// application's sheet marks its keyboard focus along its own shape.
#include <QPushButton>
#include <QString>

class QLabel;
class QVBoxLayout;

class RemoteBtnItem : public QPushButton {
    Q_OBJECT
public:
    explicit RemoteBtnItem(QWidget *parent = nullptr);

    // Call before setCircle or setRoundRect.
    void setData(QString imagePath, QString text);
    void setCircle(int size);
    void setRoundRect(int width, int height);
    // The caption; an empty text leaves it as it is.
    void setText(QString text);

private:
    void setBoxShape(const QString &p_colour, int p_radius, int p_width, int p_height);

    QLabel *lb_img = nullptr;
    QLabel *lb_text = nullptr;
    QVBoxLayout *box_inner = nullptr;
};
