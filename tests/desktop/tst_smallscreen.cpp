// The program's windows on a small screen: 800x600 at a scale of 1.5, a screen of 533x400
// pixels to the program. Every window starts wholly on it.

#include "ProgramWindows.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void windowsStartOnTheScreen();
};

void TestSmallScreen::windowsStartOnTheScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.width() < 600 && screen.height() < 450, "the small screen did not apply");
    QStringList off;
    visitProgramWindows([&](const QString& name, QWidget* window, QWidget*) {
        // the preview and the message box are Qt's own windows, placed by Qt
        if (name == "ReportPreview" || name == "MsgBox")
            return;
        // the client area: the frame of a program's first window is unknown before it shows
        const QRect at = window->geometry();
        if (!screen.contains(at) || window->frameGeometry().topLeft().y() < screen.top()
            || window->frameGeometry().topLeft().x() < screen.left())
            off << QString("%1 at %2,%3 %4x%5 (minimum %6x%7)")
                       .arg(name).arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())
                       .arg(window->minimumSizeHint().width())
                       .arg(window->minimumSizeHint().height());
    });
    QVERIFY2(off.isEmpty(), qPrintable(off.join("; ")));
}

int main(int argc, char** argv)
{
    // the offscreen platform's screen is 800x800 unless told
    QTemporaryDir dir;
    QFile config(dir.filePath("screen.json"));
    if (!config.open(QIODevice::WriteOnly)
        || config.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 800,
                             "height": 600, "logicalDpi": 96, "dpr": 1}]})") < 0)
        qFatal("cannot write the screen's description");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
