/*
 * Supplies the translated notice text and a ready-made label of it for the place of a web page.
 */
#include "login/webpagenotice.h"

#include <QCoreApplication>
#include <QLabel>

namespace WebPageNotice {

QString text()
{
    // Context and source text together are the key of the translation; after a change to either,
    // existing translations no longer match and the English text appears.
    return QCoreApplication::translate(
        "WebPageNotice",
        "Web pages cannot be shown while the application runs as root. "
        "Please start the application as a normal user, or start it with QTWEBENGINE_DISABLE_SANDBOX=1 "
        "set to show web pages without the web engine's sandbox.");
}

QLabel *create(QWidget *p_parent)
{
    auto *label = new QLabel(text(), p_parent);
    label->setObjectName(QStringLiteral("webPageNotice"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setContentsMargins(40, 40, 40, 40);
    label->setStyleSheet(QStringLiteral("color:#FFFFFF; font-size:18px; background-color:transparent;"));
    return label;
}

} // namespace WebPageNotice
