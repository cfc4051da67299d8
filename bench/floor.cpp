// The floor for the benchmarks: a bare Qt program with two windows, nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget first;
    first.setWindowTitle("Floor one");
    first.setGeometry(172, 12, 707, 492);
    QWidget second;
    second.setWindowTitle("Floor two");
    second.setGeometry(281, 475, 451, 246);
    first.show();
    second.show();
    return app.exec();
}
