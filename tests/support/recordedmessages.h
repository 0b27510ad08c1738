// SPDX-License-Identifier: GPL-3.0-or-later
// A message presenter that writes each prompt down instead of showing a box, so that a test
// reads what the program said without a nested event loop; or, while told to, shows the
// program's own modal box.
#pragma once

#include "app/appinfo.h"
#include "windows/messagebox.h"

#include <QStringList>

class RecordedMessages final : public MessagePresenter
{
public:
    // The prompts go into `prompts`.
    explicit RecordedMessages(QStringList& prompts) : m_prompts(prompts) {}

    // The program's own box from now on, for a test of the box itself.
    bool showRealBox = false;

    void show(const QString& prompt, QWidget* over) override
    {
        if (showRealBox)
            ModalMessageBox(appinfo::title()).show(prompt, over);
        else
            m_prompts << prompt;
    }

private:
    QStringList& m_prompts;
};
