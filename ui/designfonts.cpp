#include "ui/designfonts.h"

#include <cmath>

#include <QFontDatabase>
#include <QWidget>

namespace {

bool isDesignFamily(const QString &family)
{
    return family.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
}

} // namespace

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
    const QString family = standInFamily();
    QList<QWidget *> widgets{window};
    widgets += window->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = w->font();
        bool changed = false;
        if (font.resolveMask() & (QFont::FamiliesResolved | QFont::FamilyResolved)) {
            const QStringList families = font.families();
            if (!families.isEmpty() && isDesignFamily(families.constFirst())) {
                font.setFamilies({family});
                changed = true;
            }
        }
        if (font.pointSizeF() > 0) {
            font.setPixelSize(int(std::lround(font.pointSizeF() * 96.0 / 72.0)));
            changed = true;
        }
        if (changed)
            w->setFont(font);
    }
}

} // namespace DesignFonts
