#pragma once
// The wide cover of a video tile with the running time in its lower-left
// corner.
#include "service/abstractitemimage.h"

class QLabel;

namespace tidal {

class ItemImage_Video : public AbstractItemImage {
    Q_OBJECT
public:
    ItemImage_Video(int width, int height, QWidget *parent = nullptr);

    // Hidden below one second.
    void setDuration(int p_seconds);
    // The text as given; hidden when empty.
    void setDurationText(const QString &p_text);

public slots:
    QString getImagePath_default() override;

private:
    void setUI_durationLabel();

    QLabel *label_durationBG = nullptr;
    QLabel *label_duration = nullptr;
};

} // namespace tidal
