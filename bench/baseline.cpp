// The floor the benchmark compares the program against: a bare Qt Widgets window with one
// label and nothing else.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    QLabel label(QStringLiteral("rachuśki"), &window);
    window.show();
    return QApplication::exec();
}
