// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window's whole frame lies on a screen's available area, for the placement tests.
#pragma once

#include <QRect>
#include <QtTest/QTest>

// Along each side the frame lies on the available area, or, larger than the area, starts at
// its start: the title bar and the menu bar are always on the screen.
inline void verifyOnTheArea(const QRect& frame, const QRect& available)
{
    const QString where = QStringLiteral("frame %1,%2 %3x%4 on %5,%6 %7x%8")
                              .arg(frame.x()).arg(frame.y()).arg(frame.width())
                              .arg(frame.height()).arg(available.x()).arg(available.y())
                              .arg(available.width()).arg(available.height());
    if (frame.width() <= available.width())
        QVERIFY2(frame.left() >= available.left() && frame.right() <= available.right(),
                 qPrintable(where));
    else
        QVERIFY2(frame.left() == available.left(), qPrintable(where));
    if (frame.height() <= available.height())
        QVERIFY2(frame.top() >= available.top() && frame.bottom() <= available.bottom(),
                 qPrintable(where));
    else
        QVERIFY2(frame.top() == available.top(), qPrintable(where));
}
