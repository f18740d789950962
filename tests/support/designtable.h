#pragma once

#include <QFontInfo>
#include <QTest>
#include <QWidget>

#include "ui/designfonts.h"

// A table of the fonts and text colours a window's layout was designed
// with: one row per control, by name, with its size in pixels at 96 dpi,
// weight, underline and text colour (an invalid colour stands for a
// desktop colour, checked elsewhere).
namespace DesignTable {

inline void addColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("text");
}

// Checks the current row against the control of that name in window.
inline void checkRow(const QWidget *window)
{
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QColor, text);
    auto *w = window->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(QFontInfo(w->font()).family(), DesignFonts::standInFamily());
    QCOMPARE(w->font().pixelSize(), pixels);
    QCOMPARE(w->font().bold(), bold);
    QCOMPARE(w->font().underline(), underline);
    if (text.isValid())
        QCOMPARE(w->palette().color(QPalette::WindowText), text);
}

} // namespace DesignTable
