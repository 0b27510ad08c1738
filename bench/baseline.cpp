// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the benchmark compares the program against: a bare Qt Widgets window with one
// label and nothing else. Given "WIDTHxHEIGHT", the window takes that size, so that the
// window's own pixels can be told apart from everything else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    QLabel label(QStringLiteral("rachuśki"), &window);
    if (argc > 1) {
        const QStringList size = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
        if (size.size() == 2)
            window.resize(size[0].toInt(), size[1].toInt());
    }
    window.show();
    return QApplication::exec();
}
