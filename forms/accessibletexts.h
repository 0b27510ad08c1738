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
    // Only for controls that show no text (picture boxes, the answer box). Empty: the shown
    // text is the name, as for the window (its caption), labels, buttons and menu items, so
    // that a person who sees the text can reach the control by saying it.
    QString name;
    // What the control is for, read after its name; empty for none.
    QString description = {};
    // Picture boxes: the name while the box holds a picture; empty: the same as `name`.
    // In an array row "%1" in either name stands for the member's number, counted from 1.
    QString nameHolding = {};
};

// Gives the window and the controls of one screen their names and descriptions.
void apply(QWidget* window, const QList<Row>& rows);

}  // namespace accessibletexts
