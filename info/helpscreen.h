// SPDX-License-Identifier: GPL-3.0-or-later
// The help screen `pomoc`: a fixed description of the program and one button to close it.
#pragma once

#include "windows/form.h"

class Label;
class QPushButton;

class HelpScreen : public Form
{
    Q_OBJECT
public:
    // The window's name, under which the program shows it.
    static inline const QString kName = QStringLiteral("pomoc");

    explicit HelpScreen(QWidget* parent = nullptr);

    // The description, character for character, in the language of the moment.
    static QString helpText();

protected:
    void retranslate() override;

private:
    Label* m_text = nullptr;
    QPushButton* m_closeButton = nullptr;
};
