/*
 * Keeps one process-wide factory in a function-local static: setFactory() replaces it, and
 * create() calls it for a section or ends in qFatal() while it is empty.
 */
#include "core/abstractmaincontentparts.h"

#include <QtGlobal>

namespace {

AbstractMainContentParts::Factory &mainContentPartsFactory()
{
    // Built on first use, so its state never depends on the order of static initialisation across
    // files.
    static AbstractMainContentParts::Factory factory;
    return factory;
}

} // namespace

void AbstractMainContentParts::setFactory(Factory p_factory)
{
    mainContentPartsFactory() = std::move(p_factory);
}

AbstractMainContentParts *AbstractMainContentParts::create(AbstractMainContent *p_content)
{
    const Factory &factory = mainContentPartsFactory();
    if (!factory)
        qFatal("no section parts registered: the shell registers them before making a section");
    return factory(p_content);
}
