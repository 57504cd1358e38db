#include "app/FrmAbout.h"
#include "state/SharedState.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs `act` on the modal window as soon as it is up, while the caller waits in its exec().
// A modal window that is not up within the deadline is given up on: the watch closes every
// window that the caller's exec() may be waiting for, so the test fails instead of hanging,
// and it stops looking, so it cannot act on a later test's window.
constexpr int ModalDeadlineMs = 10000;
void whenModal(const std::function<void(QWidget*)>& act)
{
    auto* watch = new QTimer;
    watch->setInterval(5);
    auto* since = new QElapsedTimer;
    since->start();
    QObject::connect(watch, &QTimer::timeout, [watch, since, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !since->hasExpired(ModalDeadlineMs))
            return;
        watch->stop();
        watch->deleteLater();
        delete since;
        if (modal) {
            act(modal);
            return;
        }
        qWarning("no modal window came up within %d ms", ModalDeadlineMs);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible())
                w->close();
    });
    watch->start();
}

struct Seen {
    bool cameUp = false; // the box was up as a modal window before the deadline
    QPointer<QWidget> box;
    QString title, product, version, description;
    bool parentIsMain = false;
    bool mainVisible = false;
    bool modal = false;
};

// Opens Help, About over `main`, notes what it shows, then closes it with `close`.
Seen showAbout(QWidget& main, const std::function<void(QWidget*)>& close)
{
    Seen seen;
    whenModal([&](QWidget* box) {
        seen.cameUp = true;
        seen.box = box;
        seen.title = box->windowTitle();
        seen.product = box->findChild<QLabel*>("lblProduct")->text();
        seen.version = box->findChild<QLabel*>("lblVersion")->text();
        seen.description = box->findChild<QLabel*>("lblDescription")->text();
        seen.parentIsMain = box->parentWidget() == &main;
        seen.mainVisible = main.isVisible();
        seen.modal = box->isModal();
        close(box);
    });
    app::FrmAbout::showModal(&main);
    return seen;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::ResetSharedState(); }
    void closesByOkEscAndEnter_data();
    void closesByOkEscAndEnter();
    void isLoadedAfreshWithTheSameTexts();
    void hasAFixedBorderAndNoControlBox();
};

void TestAbout::closesByOkEscAndEnter_data()
{
    QTest::addColumn<int>("how");
    QTest::addRow("OK button") << 0;
    QTest::addRow("Esc") << 1;
    QTest::addRow("Enter") << 2;
}

void TestAbout::closesByOkEscAndEnter()
{
    QFETCH(int, how);
    QWidget main;
    main.show();
    const Seen seen = showAbout(main, [how](QWidget* box) {
        if (how == 0)
            QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        else
            QTest::keyClick(box, how == 1 ? Qt::Key_Escape : Qt::Key_Return);
    });
    // showModal returned: the box closed, and it is gone
    QVERIFY(seen.cameUp);
    QVERIFY(seen.box.isNull());
    QVERIFY(seen.modal);
    QVERIFY(seen.parentIsMain);
    QVERIFY(seen.mainVisible);
    QVERIFY(main.isVisible());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestAbout::isLoadedAfreshWithTheSameTexts()
{
    QWidget main;
    main.show();
    auto esc = [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); };
    const Seen first = showAbout(main, esc);
    const Seen second = showAbout(main, esc);
    for (const Seen& s : {first, second}) {
        QVERIFY(s.cameUp);
        QCOMPARE(s.title, QString("About Kestrova"));
        QCOMPARE(s.product, QString("Kestrova"));
        QCOMPARE(s.version, QString("Version 1.0"));
        QVERIFY(!s.description.isEmpty());
    }
}

void TestAbout::hasAFixedBorderAndNoControlBox()
{
    QWidget main;
    main.show();
    app::FrmAbout box(&main);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QCOMPARE(box.minimumSize(), box.maximumSize());

    // every text fits, and the line runs across most of the box
    for (auto* label : box.findChildren<QLabel*>())
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    auto* line = box.findChild<QFrame*>("linSeparator");
    QVERIFY(line->width() > box.width() * 2 / 3);
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(box.findChild<QPushButton*>("cmdOK")->text(), QString("OK"));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
