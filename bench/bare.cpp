#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

// The toolkit's floor for Gemscry's start-up: the least that a Qt Widgets
// program does to show a window of Gemscry's main-window size.
//
// With --text, the floor the targets are set against: the same window
// showing one line of text under a menu bar, as little as any window with
// text and a menu can do. Without it, an empty window, kept as a figure of
// its own: it maps before Qt has touched the font system at all, while one
// label makes Qt load fontconfig's configuration and a font first.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare v1.10"));
    int menuHeight = 0;
    if (QApplication::arguments().contains(QStringLiteral("--text"))) {
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.setCentralWidget(new QLabel(QStringLiteral("A line of text")));
        menuHeight = window.menuBar()->sizeHint().height();
    }
    // Gemscry's client area, with room for the menu bar above it.
    window.resize(608, 365 + menuHeight);
    window.show();
    return QApplication::exec();
}
