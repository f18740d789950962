#include "ui/legibility.h"

#include <cmath>

#include <QWidget>

namespace {

// Body text wants 4.5:1; the large texts here would do with 3:1, but the
// desktop's own colours clear 4.5 easily whenever the theme matches the
// design, so one bar serves.
constexpr double ReadableContrast = 4.5;

double luminance(const QColor &colour)
{
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF())
        + 0.0722 * channel(rgb.blueF());
}

} // namespace

namespace Legibility {

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void keepReadable(QWidget *widget, QPalette::ColorRole role, const QColor &fixed,
                  const QColor &fallback)
{
    QPalette palette = widget->palette();
    if (contrast(palette.color(QPalette::Active, role), fixed) >= ReadableContrast)
        return;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, fallback);
    widget->setPalette(palette);
}

} // namespace Legibility
