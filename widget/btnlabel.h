#pragma once
// A picture button with a caption below it: the normal or the selected
// picture, white or gold text. The caption is hidden while it is empty.
#include <QPixmap>
#include <QPushButton>
#include <QString>

class QLabel;

class BtnLabel : public QPushButton {
    Q_OBJECT
public:
    BtnLabel(QString p_text, QString p_selectedImagePath, QString p_normalImagePath, QWidget *parent = nullptr);

    void setSelected(bool p_flagSelected);
    bool isSelected() const { return flagSelected; }
    void setTextStyle(QString p_styleSheet);
    QString textStyle() const;
    void setText(QString p_text);
    QString text() const;

    static constexpr const char *styleNormal = "color:#FFFFFF;font-size:18px;";
    static constexpr const char *styleSelected = "color:#B18658;font-size:18px;";

private:
    QLabel *lb_image = nullptr;
    QLabel *lb_text = nullptr;
    QPixmap pixmapSelected;
    QPixmap pixmapNormal;
    bool flagSelected = false;
};
