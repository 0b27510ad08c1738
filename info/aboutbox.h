// SPDX-License-Identifier: GPL-3.0-or-later
// The About box `frmAbout`: title, version and author, and a button that starts the
// system-information tool where the platform has one.
#pragma once

#include "windows/form.h"
#include "info/sysinfo/sysinfo.h"

#include <functional>
#include <memory>

class Label;
class PictureBox;

class AboutBox : public Form
{
    Q_OBJECT
public:
    using PlatformFactory = std::function<std::unique_ptr<sysinfo::RegistryPlatform>()>;

    // The window's name, under which the program shows it.
    static inline const QString kName = QStringLiteral("frmAbout");

    explicit AboutBox(QWidget* parent = nullptr);

    // Shows the program's title and version.
    void load() override;

    // Tests put a fake registry in place of the system's; an empty factory restores it.
    // Returns the previous factory.
    static PlatformFactory setPlatformFactory(PlatformFactory factory);

private:
    // "&System Info...": starts the system's information tool, or says it cannot.
    void startSystemInformation();

    Label* m_title = nullptr;
    Label* m_version = nullptr;
};
