#include <QApplication>
#include <QLabel>
#include <QMainWindow>

// The toolkit's floor: the least a Qt Widgets program does to put an empty
// window of Gemscry's main-window size on screen. Gemscry's start-up time and
// memory are judged against this program, started the same way.
//
// With --text the window holds one line of text. An empty window maps
// before Qt has touched the font system at all; one label makes it load
// fontconfig's configuration and a font, as every window with text must.
// The difference tells the toolkit's share of a start from Gemscry's own.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare v1.10"));
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("A line of text")));
    window.resize(608, 365);
    window.show();
    return QApplication::exec();
}
