// Prints how long the program takes to show its windows and to answer, and how much memory
// it uses. A benchmark, not a test: it reports figures and asserts nothing.
//   bench_startup [repetitions]
#include "drillscreen.h"
#include "messagebox.h"
#include "program.h"
#include "randomsource.h"
#include "screenames.h"
#include "screens.h"
#include "topics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Peak resident memory in kB, where the system tells it.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Shows a screen and waits until it has been painted once.
double showMs(const QString& name)
{
    QElapsedTimer t;
    t.start();
    Form* form = Screens::instance().show(name);
    form->repaint();
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    QApplication::setQuitOnLastWindowClosed(false);
    msgbox::setHandler([](const QString&) {});
    Screens::instance().setQuitHandler([] {});
    program::registerScreens();

    const double firstMenu = showMs(screenames::kStart);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("process start to main menu painted: %.1f ms\n", sinceStart.nsecsElapsed() / 1e6);
    std::printf("main menu, first show: %.1f ms\n", firstMenu);

    for (Operation op : allOperations()) {
        std::vector<double> times;
        for (int n = 0; n < repetitions; ++n) {
            times.push_back(showMs(topic(op).name));
            Screens::instance().find(topic(op).name)->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::printf("open %-12s median %.2f ms, first %.2f ms (%d runs)\n",
                    qPrintable(topic(op).name), median(times), times.front(), repetitions);
    }

    // Ask and check as fast as a program can: the cost of one answered problem.
    auto* s = qobject_cast<DrillScreen*>(Screens::instance().show(screenames::kDodawanie));
    const int problems = 20000;
    QElapsedTimer t;
    t.start();
    for (int n = 0; n < problems; ++n) {
        if (s->phase() == DrillPhase::Finished)
            s->nowa_Click();
        s->Command1_Click();
        s->Text1->setText(QString::number(s->state().z + (n % 3 == 0 ? 1 : 0)));
        s->Command2_Click();
    }
    std::printf("ask and check: %.1f us per problem (%d problems)\n",
                t.nsecsElapsed() / 1e3 / problems, problems);
    std::printf("peak resident memory: %ld kB\n", peakResidentKb());
    Screens::instance().destroyAll();
    return 0;
}
