// "lirk-fontstandin-probe": the application font's regular face set up as
// the application sets it up at start, the stand-in begun before the
// application object (not begun with LIRK_PROBE_NO_STANDIN set). It prints
// "stop=lifted" or "stop=low" for the full stop of the face the family's
// name finds, and "added=N", the faces the font database was given as
// application fonts. The cache folder follows XDG_CACHE_HOME.
#include "widget/fontfullstop.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("LirkProbe"));
    QCoreApplication::setApplicationName(QStringLiteral("fontstandin"));
    const QStringList names{QStringLiteral("NanumSquareR.ttf")};
    if (!qEnvironmentVariableIsSet("LIRK_PROBE_NO_STANDIN"))
        FontFullStop::beginStandIn(names);
    QApplication app(argc, argv);
    FontFullStop::addInstalledFonts(names);

    QFont font(QStringLiteral("NanumSquare"));
    font.setPixelSize(100);
    const QRawFont raw = QRawFont::fromFont(font);
    const auto bottom = [&raw](const QString &p_text) {
        return raw.pathForGlyph(raw.glyphIndexesForString(p_text).value(0)).boundingRect().bottom();
    };
    int added = 0;
    for (int id = 0; id < 8; ++id)
        added += QFontDatabase::applicationFontFamilies(id).isEmpty() ? 0 : 1;
    std::printf("stop=%s added=%d\n", bottom(".") <= bottom("H") ? "lifted" : "low", added);
    return 0;
}
