// The controls ask for the Windows families "Arial" and "Microsoft Yahei".  Where they are
// not installed (any Linux desktop), point them at metric-compatible or CJK-capable
// families so that captions keep their proportions and Chinese text renders as glyphs.

#include <QCoreApplication>
#include <QFont>
#include <QStringList>

namespace {

void installFontAliases()
{
    static const QStringList cjk = {
        QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("Source Han Sans SC"), QStringLiteral("WenQuanYi Zen Hei"),
        QStringLiteral("Droid Sans Fallback")};
    static const QStringList arial = {
        QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};

    for (const QString &family : {QStringLiteral("Microsoft Yahei"), QStringLiteral("Microsoft YaHei"),
                                  QStringLiteral("微软雅黑")}) {
        if (QFont::substitutes(family).isEmpty()) {
            QFont::insertSubstitutions(family, cjk);
        }
    }
    if (QFont::substitutes(QStringLiteral("Arial")).isEmpty()) {
        QFont::insertSubstitutions(QStringLiteral("Arial"), arial);
    }
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFontAliases)
