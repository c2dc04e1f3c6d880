/*
 * Keeps the page code and content step of a navigation message: setDataABSPage() reads both and
 * getDataJson() writes them back under the same keys.
 */
#include "core/abstractpage.h"

#include "core/constants.h"

AbstractPage::AbstractPage(QWidget *parent)
    : QWidget(parent)
{
}

void AbstractPage::setDataABSPage(QJsonObject p_data)
{
    // A key missing from the message empties its field; the previous value is not kept.
    pageCode = p_data.value(KEY_PAGE_CODE).toString();
    contentStep = p_data.value(KEY_CONTENT_STEP).toString();
}

void AbstractPage::slot_changedSubTabUI(QJsonObject p_data)
{
    Q_UNUSED(p_data)
}

QJsonObject AbstractPage::getDataJson()
{
    return QJsonObject{{KEY_PAGE_CODE, pageCode}, {KEY_CONTENT_STEP, contentStep}};
}
