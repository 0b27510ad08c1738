// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of a window and its controls, kept as one table per screen.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace accessibletexts {

struct Row
{
    // The control's object name; empty for the window itself. The name of a control array
    // ("Picture2") stands for all its members ("Picture2(0)" to "Picture2(9)").
    QString object;
    // Empty: the shown text is the name, as for labels and buttons.
    QString name;
    // The control's role where its text alone does not say it; empty for none.
    QString description = {};
    // Picture boxes: the name while the box holds a picture; empty: the same as `name`.
    // In an array row "%1" in either name stands for the member's number, counted from 1.
    QString nameHolding = {};
};

// Gives the window and the controls of one screen their names and descriptions.
void apply(QWidget* window, const QList<Row>& rows);

}  // namespace accessibletexts
