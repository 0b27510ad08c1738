// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/accessibletexts.h"

#include "forms/picturebox.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>

namespace accessibletexts {

namespace {

// "Picture2(3)" is member 3 of the control array "Picture2". Parsed by hand: the first
// regular expression would load and compile a regex engine just for this, at start-up.
bool arrayMember(const QString& name, QStringView* array, int* index)
{
    const qsizetype open = name.lastIndexOf(QLatin1Char('('));
    if (open <= 0 || !name.endsWith(QLatin1Char(')')))
        return false;
    const QStringView digits = QStringView(name).mid(open + 1, name.size() - open - 2);
    if (digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    bool ok = false;
    *index = digits.toInt(&ok);
    *array = QStringView(name).left(open);
    return ok;
}

// The controls a row stands for, each with its number in the array (0 for a plain control).
QList<std::pair<QWidget*, int>> targets(QWidget* window, const QString& object)
{
    if (object.isEmpty())
        return {{window, 0}};
    QList<std::pair<QWidget*, int>> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName() == object) {
            found.append({w, 0});
            continue;
        }
        QStringView array;
        int index = 0;
        if (arrayMember(w->objectName(), &array, &index) && array == object)
            found.append({w, index + 1});
    }
    return found;
}

}  // namespace

void apply(QWidget* window, const QList<Row>& rows)
{
    for (const Row& row : rows) {
        const auto found = targets(window, row.object);
        // A row that names no control is a mistyped table; every screen is built in the
        // tests, so this stops them in any build, not only in debug builds.
        if (found.isEmpty())
            qFatal("accessibletexts::apply: no control named %s", qPrintable(row.object));
        // A window is named by its caption (see accessibleroles), never by a table.
        if (row.object.isEmpty() && !row.name.isEmpty())
            qFatal("accessibletexts::apply: a window is named by its caption");
        for (const auto& [w, number] : found) {
            auto numbered = [number](const QString& text) {
                return number > 0 && text.contains(QLatin1String("%1")) ? text.arg(number) : text;
            };
            const QString name = numbered(row.name);
            if (auto* box = qobject_cast<PictureBox*>(w))
                box->setAccessibleNames(
                    name, row.nameHolding.isEmpty() ? name : numbered(row.nameHolding));
            else if (!name.isEmpty())
                w->setAccessibleName(name);
            if (!row.description.isEmpty())
                w->setAccessibleDescription(row.description);
        }
    }
}

}  // namespace accessibletexts
