// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/accessibleroles.h"

#include "accessibility/announcement.h"
#include "windows/form.h"
#include "widgets/picturebox.h"

#include <QAccessibleWidget>
#include <QMessageBox>

namespace accessibleroles {

namespace {

// A window is reached by what its title bar shows: its name is its caption, exactly, also
// while it is minimized (where Qt would say the window's icon text instead).
class WindowInterface : public QAccessibleWidget
{
public:
    explicit WindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
};

// A picture box is a graphic. While it draws blank (the finale's blinking) it is not shown,
// though it keeps the focus; both that and its quiet description are read when asked, so that
// a blink sends a reader nothing to speak.
class PictureInterface : public QAccessibleWidget
{
public:
    explicit PictureInterface(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (box()->isBlank())
            s.invisible = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && !box()->quietDescription().isEmpty())
            return box()->quietDescription();
        return QAccessibleWidget::text(t);
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
};

// Qt asks once for each class of the object's ancestry, most derived first.
QAccessibleInterface* roleFactory(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<Form*>(object))
        return new WindowInterface(window);
    if (auto* box = qobject_cast<PictureBox*>(object))
        return new PictureInterface(box);
    if (auto* notice = qobject_cast<Notice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    // The program's one message box (msgbox::MsgBox) is a plain modal dialog: Qt calls it an
    // alert, which Orca announces as an alarm.
    if (auto* box = qobject_cast<QMessageBox*>(object))
        return new QAccessibleWidget(box, QAccessible::Dialog);
    return nullptr;
}

}  // namespace

void install()
{
    QAccessible::installFactory(roleFactory);
}

}  // namespace accessibleroles
