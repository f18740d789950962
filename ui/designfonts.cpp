#include "ui/designfonts.h"

#include <cmath>

#include <QFontDatabase>
#include <QWidget>

namespace DesignFonts {

void install()
{
    standInFamily();
}

QString standInFamily()
{
    // DejaVu Sans shares Verdana's generous widths. Asking for a family that
    // is not installed would make Qt scan every font alias, so only families
    // known to exist are ever requested.
    static const QString family = QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))
        ? QStringLiteral("DejaVu Sans")
        : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return family;
}

void apply(QWidget *window)
{
    const QStringList designFamilies{QStringLiteral("Verdana"), QStringLiteral("MS Sans Serif")};
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = w->font();
        if ((font.resolveMask() & (QFont::FamiliesResolved | QFont::FamilyResolved))
            && designFamilies.contains(font.families().value(0), Qt::CaseInsensitive))
            font.setFamilies({standInFamily()});
        if (font.pointSizeF() > 0)
            font.setPixelSize(int(std::lround(font.pointSizeF() * 96.0 / 72.0)));
        if (font != w->font())
            w->setFont(font);
    }
}

} // namespace DesignFonts
