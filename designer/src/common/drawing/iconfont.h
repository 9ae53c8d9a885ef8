#ifndef ZEB_ICONFONT_H
#define ZEB_ICONFONT_H

#include <QFont>

// The icon fonts embedded under ":/image".  Each font file is added to the application's
// font database at most once per process; the returned font prefers no hinting, as the
// glyphs are drawn at many sizes.
namespace IconFont {

// "FontAwesome" from ":/image/fontawesome-webfont.ttf".
QFont fontAwesome();

// "iconfont" from ":/image/iconfont.ttf": the video display's button glyphs.
QFont iconFont(bool *loaded = nullptr);

// Any embedded icon font: returns a font of `family`, loading `resource` first when the
// font database does not know the family yet.  A file that yields no family is reported
// once as "load <file name> error" on Qt's debug log; the font is still returned, so the
// caller draws with whatever the database substitutes.  `loaded`, when given, tells
// whether the family is known to the database.
QFont load(const QString &family, const QString &resource, bool *loaded = nullptr);

} // namespace IconFont

#endif // ZEB_ICONFONT_H
