#include "radio/radiomain.h"

#include "core/linker.h"

RadioMain::RadioMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 5;
    connect(linker, &Linker::signal_search, this, &RadioMain::slot_search);
}

void RadioMain::movePageOnly(QString pageCode, QJsonObject data)
{
    AbstractMainContent::movePageOnly(pageCode, data);
}

void RadioMain::slot_search(QString p_text)
{
    Q_UNUSED(p_text)
}
