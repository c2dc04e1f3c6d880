#pragma once
// Push button that reports the id it was built with.
#include <QPushButton>

namespace tidal {

class PushBtn_withID : public QPushButton {
    Q_OBJECT
public:
    explicit PushBtn_withID(int p_id, QWidget *parent = nullptr);

signals:
    void btnClicked(int);

private slots:
    void handleClick();

private:
    int m_id;
};

} // namespace tidal
