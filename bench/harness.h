// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks share: their options and keys typed as a child types them.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace harness {

// The whole number after `name` among the program's arguments, at least 1; else `fallback`.
inline int optionValue(const QStringList& args, const QString& name, int fallback)
{
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? std::max(1, args.at(at + 1).toInt()) : fallback;
}

// A key typed into a window, and everything it caused painted.
template <typename Key> void press(QWindow* window, Key key)
{
    QTest::keyClick(window, key);
    QCoreApplication::processEvents();
}

}  // namespace harness
