// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/accessibleroles.h"

#include "forms/announcement.h"
#include "forms/form.h"
#include "forms/picturebox.h"

#include <QAccessibleWidget>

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

// Qt asks once for each class of the object's ancestry, most derived first.
QAccessibleInterface* roleFactory(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<Form*>(object))
        return new WindowInterface(window);
    if (auto* box = qobject_cast<PictureBox*>(object))
        return new QAccessibleWidget(box, QAccessible::Graphic);
    if (auto* notice = qobject_cast<Notice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

}  // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace accessibleroles
