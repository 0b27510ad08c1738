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

    void Form_Load() override;

    // Tests put a fake registry in place of the system's; an empty factory restores it.
    // Returns the previous factory.
    static PlatformFactory setPlatformFactory(PlatformFactory factory);

    PictureBox* picIcon = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    Label* Label1 = nullptr;
    QWidget* Line1_1 = nullptr;  // Line1(1): grey
    Label* lblDescription = nullptr;
    Label* lblTitle = nullptr;
    QWidget* Line1_0 = nullptr;  // Line1(0): white, drawn over the grey one to etch the separator
    Label* lblVersion = nullptr;
    Label* lblDisclaimer = nullptr;

public slots:
    void cmdOK_Click();
    void cmdSysInfo_Click();

private:
    void StartSysInfo();
};
