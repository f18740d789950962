#include "ui/designfonts.h"

#include <cmath>

#include <QFontDatabase>
#include <QWidget>

namespace {

QString &standIn()
{
    static QString family;
    return family;
}

bool isDesignFamily(const QString &family)
{
    return family.compare(QLatin1String("Verdana"), Qt::CaseInsensitive) == 0
        || family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0;
}

} // namespace

namespace DesignFonts {

void install()
{
    if (!standIn().isEmpty())
        return;
    // DejaVu Sans shares Verdana's generous widths. Asking for a family that
    // is not installed would make Qt scan every font alias, so only families
    // known to exist are ever requested.
    const QString preferred = QStringLiteral("DejaVu Sans");
    standIn() = QFontDatabase::families().contains(preferred)
        ? preferred
        : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QString standInFamily()
{
    install();
    return standIn();
}

int designPixelSize(qreal pointSize)
{
    return int(std::lround(pointSize * 96.0 / 72.0));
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
            font.setPixelSize(designPixelSize(font.pointSizeF()));
            changed = true;
        }
        if (changed)
            w->setFont(font);
    }
}

} // namespace DesignFonts
