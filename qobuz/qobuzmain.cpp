#include "qobuz/qobuzmain.h"

namespace qobuz {
QobuzMain::QobuzMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 11;
}

void QobuzMain::movePageOnly(QString pageCode, QJsonObject data)
{
    AbstractMainContent::movePageOnly(pageCode, data);
}
} // namespace qobuz
