// The window icon compiled into kestrova_resources: present under the name the program asks
// for, and drawable at the sizes title bars and task bars use (which needs Qt's SVG icon engine
// at run time, a dependency of the package).

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>

class TestIcon : public QObject {
    Q_OBJECT

private slots:
    void resourceIsTheSvg()
    {
        QFile file(":/kestrova.svg");
        QVERIFY2(file.open(QIODevice::ReadOnly), "the icon is not linked in as a resource");
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains("viewBox=\"0 0 256 256\""));
    }

    void drawsAtEverySize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 256})
            QTest::addRow("%dpx", size) << size;
    }

    void drawsAtEverySize()
    {
        QFETCH(int, size);
        const QIcon icon(":/kestrova.svg");
        QVERIFY(!icon.isNull());
        const QImage image = icon.pixmap(size, size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        // The tile's rounded corner leaves the corner pixel clear; its middle is drawn.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        const QRgb tile = image.pixel(size / 2, size / 16 + 1);
        QCOMPARE(qAlpha(tile), 255);
        QVERIFY2(qBlue(tile) > qRed(tile), "the tile's blue is not where it is drawn");
    }
};

QTEST_MAIN(TestIcon)
#include "tst_icon.moc"
