#ifndef ZEB_ICONFONT_H
#define ZEB_ICONFONT_H

#include <QFont>

// The icon fonts embedded under ":/image".  Each font file is added to the application's
// font database at most once per process; the returned font prefers no hinting, as the
// glyphs are drawn at many sizes.
namespace IconFont {

// "FontAwesome" from ":/image/fontawesome-webfont.ttf".
QFont fontAwesome();

// Any embedded icon font: returns a font of `family`, loading `resource` first when the
// font database does not know the family yet.  A file that yields no family is reported
// once as "load <file name> error" on Qt's debug log; the font is still returned, so the
// caller draws with whatever the database substitutes.
QFont load(const QString &family, const QString &resource);

} // namespace IconFont

#endif // ZEB_ICONFONT_H
