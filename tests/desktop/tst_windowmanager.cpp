// The program's windows under a real window manager: openbox on Xvfb, read back with xprop and
// xwininfo, and driven with the client messages a window manager's buttons send.

#include "ProgramWindows.h"
#include "XSession.h"

#include <QApplication>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

constexpr int ScreenW = 1280;
constexpr int ScreenH = 1024;
XSession* g_x = nullptr;

struct Observed {
    QStringList actions;    // _NET_WM_ALLOWED_ACTIONS without the prefix
    quint32 motifFunctions = 0;
    quint32 motifDecorations = 0;
    QString transientFor;   // window name, "none" or "other"
    QPoint frameOffset;     // frame centre minus screen centre
    bool refusedMinimise = false;
    bool refusedMaximise = false;
    bool refusedClose = false;
};
QHash<QString, Observed> g_seen;
QHash<quint32, QString> g_names;

QString xprop(QWidget* w, const QString& property)
{
    return g_x->run("xprop", {"-id", QString::number(w->winId()), property});
}

quint32 atom(xcb_connection_t* c, const char* name)
{
    auto reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, strlen(name), name), nullptr);
    const quint32 a = reply ? reply->atom : 0;
    free(reply);
    return a;
}

xcb_connection_t* connection()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// What a window manager's button or key does: a client message to the root window.
void sendToRoot(QWidget* w, const char* type, std::initializer_list<quint32> data)
{
    xcb_connection_t* c = connection();
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = xcb_window_t(w->winId());
    ev.type = atom(c, type);
    int i = 0;
    for (quint32 d : data)
        ev.data.data32[i++] = d;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

class EventSeen : public QObject {
public:
    QEvent::Type type;
    Qt::WindowStates states;
    bool seen = false;
    EventSeen(QWidget* w, QEvent::Type t, Qt::WindowStates s = {}) : type(t), states(s)
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == type
            && (!states || (static_cast<QWidget*>(o)->windowState() & states)))
            seen = true;
        return false;
    }
};

bool normalAgain(QWidget* w)
{
    return QTest::qWaitFor([w] {
        return w->windowState() == Qt::WindowNoState
               && xprop(w, "WM_STATE").contains("Normal");
    }, 5000);
}

void observe(const QString& name, QWidget* w, QWidget* opener)
{
    QVERIFY(QTest::qWaitForWindowExposed(w));
    g_names.insert(quint32(w->winId()), name);
    // managed: openbox has framed the window and told it what it may do
    QVERIFY(QTest::qWaitFor([w] { return xprop(w, "_NET_FRAME_EXTENTS").contains("="); },
                            5000));
    Observed o;
    const QString actions = xprop(w, "_NET_WM_ALLOWED_ACTIONS");
    for (const QString& a : actions.section('=', 1).split(',', Qt::SkipEmptyParts))
        o.actions << a.trimmed().remove("_NET_WM_ACTION_").remove("_OB_WM_ACTION_");
    const QStringList motif = xprop(w, "_MOTIF_WM_HINTS").section('=', 1).split(',');
    if (motif.size() >= 3) {
        o.motifFunctions = motif[1].trimmed().toUInt(nullptr, 16);
        o.motifDecorations = motif[2].trimmed().toUInt(nullptr, 16);
    }
    const QRegularExpression id("window id # (0x[0-9a-f]+)");
    const auto m = id.match(xprop(w, "WM_TRANSIENT_FOR"));
    if (!m.hasMatch())
        o.transientFor = "none";
    else
        o.transientFor = g_names.value(m.captured(1).toUInt(nullptr, 16), "other");
    Q_UNUSED(opener);

    const QStringList extents = xprop(w, "_NET_FRAME_EXTENTS").section('=', 1).split(',');
    const QString info = g_x->run("xwininfo", {"-id", QString::number(w->winId())});
    auto value = [&info](const char* label) {
        const QRegularExpression re(QString(label) + R"(:\s+(-?\d+))");
        return re.match(info).captured(1).toInt();
    };
    const int left = extents.value(0).trimmed().toInt(), right = extents.value(1).trimmed().toInt();
    const int top = extents.value(2).trimmed().toInt(), bottom = extents.value(3).trimmed().toInt();
    const double cx = value("Absolute upper-left X") - left
                      + (value("Width") + left + right) / 2.0;
    const double cy = value("Absolute upper-left Y") - top
                      + (value("Height") + top + bottom) / 2.0;
    o.frameOffset = QPoint(qRound(cx - ScreenW / 2.0), qRound(cy - ScreenH / 2.0));
    // the screen as the user sees it, frames included, for a person to look at
    if (const QString dir = qEnvironmentVariable("KESTROVA_SCREENSHOT_DIR"); !dir.isEmpty()) {
        QCoreApplication::processEvents();
        g_x->run("import", {"-window", "root", QString("%1/wm-%2.png").arg(dir, name)});
    }

    if (!o.motifFunctions || (o.motifFunctions & 0x20) == 0) { // no close function declared
        EventSeen minimised(w, QEvent::WindowStateChange, Qt::WindowMinimized);
        sendToRoot(w, "WM_CHANGE_STATE", {3}); // IconicState, as a minimise button does
        if (QTest::qWaitFor([&] { return minimised.seen; }, 5000))
            o.refusedMinimise = normalAgain(w) && w->isVisible();
        if (o.actions.contains("MAXIMIZE_HORZ")) {
            EventSeen maximised(w, QEvent::WindowStateChange, Qt::WindowMaximized);
            sendToRoot(w, "_NET_WM_STATE", {1, atom(connection(), "_NET_WM_STATE_MAXIMIZED_VERT"),
                                            atom(connection(), "_NET_WM_STATE_MAXIMIZED_HORZ"),
                                            2});
            if (QTest::qWaitFor([&] { return maximised.seen; }, 5000))
                o.refusedMaximise = QTest::qWaitFor(
                    [w] { return w->windowState() == Qt::WindowNoState; }, 5000);
        } else {
            o.refusedMaximise = true; // not offered at all
        }
        EventSeen closing(w, QEvent::Close);
        sendToRoot(w, "_NET_CLOSE_WINDOW", {0, 2});
        if (QTest::qWaitFor([&] { return closing.seen; }, 5000)) {
            QCoreApplication::processEvents();
            o.refusedClose = w->isVisible();
        }
    }
    g_seen.insert(name, o);
}

} // namespace

class TestWindowManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void actions_data();
    void actions();
    void centred_data();
    void centred();
};

void TestWindowManager::initTestCase()
{
    if (!g_x->ready())
        QSKIP(qPrintable("no window manager session: " + g_x->skipReason()));
    QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    visitProgramWindows(observe);
    QCOMPARE(QStringList(g_seen.keys()).size(), programWindowNames().size());
    for (const QString& name : programWindowNames()) {
        const Observed& o = g_seen[name];
        qInfo().noquote() << name.leftJustified(14) << "transient for"
                          << o.transientFor.leftJustified(13) << "frame offset"
                          << o.frameOffset << "motif" << Qt::hex << o.motifFunctions
                          << o.motifDecorations << Qt::dec << o.actions.join(' ');
    }
}

// MWM functions: 0x1 all, 0x2 resize, 0x4 move, 0x8 minimise, 0x10 maximise, 0x20 close.
// A window with a control box declares nothing (the window manager's default: everything).
void TestWindowManager::actions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("controlBox");
    QTest::addColumn<bool>("fixedBorder");
    QTest::addColumn<QString>("transientFor");
    struct Row { const char* window; bool controlBox; bool fixed; const char* transientFor; };
    const Row rows[] = {
        {"FrmMain", true, false, "none"},
        {"FrmAbout", false, true, "FrmMain"},
        {"frmAddMedia", true, false, "none"},
        {"frmMediaList", true, false, "none"},
        {"frmBook", false, false, "none"},
        {"frmAuthor", true, false, "none"},
        {"frmRpt", false, true, "frmMediaList"},
        {"frmBookReport", false, true, "frmMediaList"},
        {"ReportPreview", true, false, "frmMediaList"},
        {"MsgBox", true, true, "frmMediaList"},
        {"frmTracks", false, false, "none"},
        {"frmMusic", false, false, "none"},
    };
    for (const Row& r : rows)
        QTest::newRow(r.window) << QString(r.window) << r.controlBox << r.fixed
                                << QString(r.transientFor);
}

void TestWindowManager::actions()
{
    QFETCH(QString, window);
    QFETCH(bool, controlBox);
    QFETCH(bool, fixedBorder);
    QFETCH(QString, transientFor);
    QVERIFY(g_seen.contains(window));
    const Observed& o = g_seen[window];
    QCOMPARE(o.transientFor, transientFor);
    if (window == "MsgBox")
        return; // Qt's own box: only its owner is ours
    if (controlBox) {
        QVERIFY2(o.actions.contains("CLOSE"), qPrintable(o.actions.join(' ')));
        QVERIFY(o.actions.contains("MINIMIZE"));
        QVERIFY(o.actions.contains("MAXIMIZE_HORZ"));
        return;
    }
    // what the window asks for: move (and resize unless fixed), no close, minimise, maximise
    QCOMPARE(o.motifFunctions & 0x39, 0u);
    QVERIFY(o.motifFunctions & 0x4);
    // and no system menu, minimise or maximise button among its decorations
    QCOMPARE(o.motifDecorations & (0x10 | 0x20 | 0x40), 0u);
    QCOMPARE(o.actions.contains("RESIZE"), !fixedBorder);
    if (fixedBorder)
        QVERIFY(!o.actions.contains("MAXIMIZE_HORZ"));
    // openbox keeps close and minimise whatever the hints say; the window refuses both
    QVERIFY(o.refusedMinimise);
    QVERIFY(o.refusedMaximise);
    QVERIFY(o.refusedClose);
}

void TestWindowManager::centred_data()
{
    QTest::addColumn<QString>("window");
    for (const QString& name : programWindowNames())
        if (name != "MsgBox") // Qt centres its message boxes over their owner
            QTest::newRow(qPrintable(name)) << name;
}

void TestWindowManager::centred()
{
    QFETCH(QString, window);
    QVERIFY(g_seen.contains(window));
    const QPoint offset = g_seen[window].frameOffset;
    // a window whose layout settles after its Load grows by a few pixels once shown
    QVERIFY2(qAbs(offset.x()) <= 3 && qAbs(offset.y()) <= 3,
             qPrintable(QString("frame centre off by %1,%2").arg(offset.x()).arg(offset.y())));
}

int main(int argc, char** argv)
{
    XSession x;
    g_x = &x;
    if (x.start(ScreenW, ScreenH)) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", x.display().toLocal8Bit());
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        TestWindowManager test;
        rc = QTest::qExec(&test, argc, argv);
    }
    x.stop();
    return rc;
}

#include "tst_windowmanager.moc"
