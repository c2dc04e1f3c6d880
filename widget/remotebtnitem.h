#pragma once
// The picture-and-caption button of the remote panel, the volume control and
// the output-setting dialogs: a round or rounded-rectangle box. Users attach
// the dynamic property "httpId" to say which key it is.
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

class RemoteBtnItem : public QWidget {
    Q_OBJECT
public:
    explicit RemoteBtnItem(QWidget *parent = nullptr);

    // Call before setCircle or setRoundRect.
    void setData(QString imagePath, QString text);
    void setCircle(int size);
    void setRoundRect(int width, int height);
    // An empty text leaves the caption as it is.
    void setText(QString text);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setBoxShape(const QString &p_colour, int p_radius, int p_width, int p_height);

    QLabel *lb_img = nullptr;
    QLabel *lb_text = nullptr;
    QWidget *btnImgText = nullptr;
    QVBoxLayout *box_inner = nullptr;
};
