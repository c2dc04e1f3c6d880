#pragma once
// A radio channel tile that can be checked, for the channel editor: a check
// box on the tile and a gold frame while checked. A click on the tile
// (outside its hover buttons) toggles it too.
#include "widget/imagelabelradio.h"

class QCheckBox;

class ImageRadioCheckable : public ImageLabelRadio
{
    Q_OBJECT
public:
    explicit ImageRadioCheckable(QWidget *parent = nullptr, int p_hoverMode = 2);

    void setChecked(bool p_flagChecked);
    bool isChecked() const { return flagChecked; }

protected:
    void enterEvent(QEvent *p_event) override;
    void leaveEvent(QEvent *p_event) override;
    void mousePressEvent(QMouseEvent *p_event) override;
    void mouseReleaseEvent(QMouseEvent *p_event) override;
    // A click anywhere on the tile checks it.
    const QWidget *clickedBody() const override { return this; }

private slots:
    void slot_checkedChanged(int p_state);

private:
    void applyChecked();

    bool flagChecked = false;
    bool flagPressed = false;
    QWidget *wgCheck = nullptr;
    QCheckBox *checkBox = nullptr;
};
