// SPDX-License-Identifier: GPL-3.0-or-later
// The About box `frmAbout`: title, version and author, and a button that starts the
// system-information tool where the platform has one.
#pragma once

#include "info/sysinfo/sysinfo.h"
#include "windows/form.h"

#include <functional>
#include <memory>

class Label;
class MessagePresenter;
class PictureBox;
class PictureStore;
class QPushButton;

class AboutBox : public Form
{
    Q_OBJECT
public:
    // Hands out the registry, file test and program start the launcher works with.
    using PlatformFactory = std::function<std::unique_ptr<sysinfo::RegistryPlatform>()>;

    // The window's name, under which the program shows it.
    static inline const QString kName = QStringLiteral("frmAbout");

    // The box of the program called `title`. The launcher works on what `systemInformation`
    // hands out when the button is pressed; that it cannot start the tool is shown by
    // `messages`. The pictures come from `pictures`.
    AboutBox(QString title, MessagePresenter& messages, PlatformFactory systemInformation,
             PictureStore& pictures, QWidget* parent = nullptr);

    // Shows the program's title and version.
    void load() override;

protected:
    void retranslate() override;

private:
    // "&System Info...": starts the system's information tool, or says it cannot.
    void startSystemInformation();

    QString m_programTitle;
    MessagePresenter& m_messages;
    PlatformFactory m_systemInformation;
    bool m_loaded = false;
    Label* m_title = nullptr;
    Label* m_version = nullptr;
    Label* m_author = nullptr;
    Label* m_description = nullptr;
    Label* m_disclaimer = nullptr;
    PictureBox* m_picture = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_systemInformationButton = nullptr;
};
