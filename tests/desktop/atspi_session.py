#!/usr/bin/python3
# The program as a screen reader user meets it: the real kestrova on Xvfb with openbox, its
# windows read over a private AT-SPI bus with pyatspi (what Orca reads: names, roles, text,
# states and the events it speaks from), driven with real keys from xdotool. The catalogue is
# made by the program and filled by the stock sqlite3 shell.
# Exit 0: every check held; 1: a check failed (each is printed); 77: a tool is missing.
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
TOOLS = ["Xvfb", "openbox", "dbus-daemon", "xdotool", "xclip", "sqlite3"]
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
missing = [t for t in TOOLS if shutil.which(t) is None]
if not os.path.exists(LAUNCHER):
    missing.append(LAUNCHER)
try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    missing.append("pyatspi (python3-pyatspi)")
if missing:
    print("SKIP: missing " + ", ".join(missing))
    sys.exit(SKIP)

BIN = os.environ["KESTROVA_BIN_DIR"]
DATA = os.environ["KESTROVA_DATA_DIR"]
EXTENSION = os.path.join(os.path.dirname(BIN), "lib", "kestrova_collation")
failures = []
started = []


def check(what, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + what + ("" if ok else ": " + str(detail)))
    if not ok:
        failures.append(what)


def start(argv, env, **kw):
    p = subprocess.Popen(argv, env=env, start_new_session=True, **kw)
    started.append(p)
    return p


def stop(p):
    if p.poll() is None:
        os.killpg(p.pid, signal.SIGTERM)
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            p.wait()


def stop_all():
    for p in reversed(started):
        stop(p)


work = tempfile.mkdtemp(prefix="kestrova-atspi-")
env = dict(os.environ)
env.pop("QT_QPA_PLATFORM", None)  # the real X display, not the offscreen one of the suite
try:
    r, w = os.pipe()
    xvfb = start(["Xvfb", "-displayfd", str(w), "-nolisten", "tcp", "-screen", "0",
                  "1280x1024x24"], env, pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            break
        number += chunk
    os.close(r)
    if not number.strip():
        print("FAIL Xvfb did not start")
        raise SystemExit(1)
    env["DISPLAY"] = ":" + number.decode().strip()
    start(["openbox", "--sm-disable"], env, stderr=subprocess.DEVNULL)
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env,
                stdout=subprocess.PIPE)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
    os.environ.update({k: env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
    start([LAUNCHER, "--launch-immediately"], env, stderr=subprocess.DEVNULL)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["XDG_RUNTIME_DIR"] = work

    for name in os.listdir(DATA):
        if name.endswith((".rpt", ".hlp")):
            shutil.copy(os.path.join(DATA, name), work)
    # the program makes its catalogue at its first start; the shell fills it
    first = start([os.path.join(BIN, "kestrova")], env, cwd=work,
                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    catalogue = os.path.join(work, "Media.mdb")
    for _ in range(200):
        found = subprocess.run(["xdotool", "search", "--name", "^Kestrova$"], env=env,
                               capture_output=True).stdout
        tables = subprocess.run(["sqlite3", catalogue, "SELECT count(*) FROM sqlite_master"],
                                capture_output=True, text=True).stdout.strip() \
            if os.path.exists(catalogue) else ""
        if found and tables not in ("", "0"):
            break
        time.sleep(0.05)
    stop(first)
    started.remove(first)
    subprocess.run(["sqlite3", catalogue, ".load " + EXTENSION, """
        INSERT INTO MediaType(TypeID, MediaType) VALUES (1, 'Paperbacks'), (3, 'CDs');
        INSERT INTO Author(Author) VALUES ('Frank Herbert'), ('Iain M. Banks'),
                                          ('Ursula K. Le Guin');
        INSERT INTO Book(MediaID, Name, AuthorID) VALUES (1, 'Dune', 1);
        INSERT INTO Music(MediaID, Name, Tracks) VALUES (2, 'Kind of Blue', 3);
        INSERT INTO MusicTracks VALUES (1, 1, 'So What', '9:22'),
            (1, 2, 'Freddie Freeloader', '9:46'), (1, 3, 'Blue in Green', '5:37');
        """], check=True)

    events = []

    def on_event(e):
        try:
            s = e.source
            try:
                text = s.queryText().getText(0, -1)
            except Exception:
                text = None
            events.append((e.type, s.getRoleName(), s.name, text, e.detail1))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:focused", "object:text-changed:insert")
    context = GLib.MainContext.default()

    def pump(seconds):
        end = time.time() + seconds
        while time.time() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def keys(*names, wait=0.8):
        events.clear()
        subprocess.run(["xdotool", "key", "--delay", "60"] + list(names), env=env)
        pump(wait)

    def focus_events():
        return [(role, name) for (t, role, name, _, d) in events
                if t.endswith("focused") and d == 1]

    def application(name):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == name:
                return a
        return None

    def window(app, title):
        for i in range(app.childCount if app else 0):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        return None

    def find(root, role, name, depth=0):
        if root is None or depth > 14:
            return None
        if root.getRoleName() == role and root.name == name:
            return root
        for i in range(root.childCount):
            found = find(root.getChildAtIndex(i), role, name, depth + 1)
            if found is not None:
                return found
        return None

    def text(obj):
        return obj.queryText().getText(0, -1) if obj is not None else None

    def focused_in(root, depth=0):
        # the innermost object with the focused state: a list's entry rather than the list
        if root is None or depth > 14 or root.getRole() == pyatspi.ROLE_TABLE_CELL:
            return None
        if depth > 0 and not root.getState().contains(pyatspi.STATE_SHOWING):
            return None  # a closed drop-down list keeps its entry's state
        for i in range(root.childCount):
            found = focused_in(root.getChildAtIndex(i), depth + 1)
            if found is not None:
                return found
        if root.getState().contains(pyatspi.STATE_FOCUSED):
            return (root.getRoleName(), root.name)
        return None

    def focused(title):
        return focused_in(window(application("Kestrova"), title))

    def wait_window(app_name, title, seconds=10):
        end = time.time() + seconds
        while time.time() < end:
            pump(0.1)
            w = window(application(app_name), title)
            if w is not None:
                return w
        return None

    program = start([os.path.join(BIN, "kestrova")], env, cwd=work,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    main = wait_window("Kestrova", "Kestrova")
    check("the main window is on the bus", main is not None)
    if main is None:
        raise SystemExit(1)
    main_id = subprocess.run(["xdotool", "search", "--name", "^Kestrova$"], env=env,
                             capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", main_id], env=env)
    pump(0.5)
    check("the main window is a frame", main.getRoleName() == "frame", main.getRoleName())

    # a list opening: the list first, then its selected entry
    keys("End", "Return")
    wait_window("Kestrova", "Paperbacks")
    got = focus_events()
    check("the media list opens with the list, then its entry",
          got[-2:] == [("list", "Items"), ("list item", "Dune")], got)

    # the book editor's combo box: its entry as text, and each change heard
    keys("Return")
    editor = wait_window("Kestrova", "Edit Paperbacks")
    check("the book editor is a frame", editor is not None and editor.getRoleName() == "frame")
    author = find(editor, "combo box", "Author")
    check("Author reads its entry", text(author) == "Frank Herbert", text(author))
    memo = find(editor, "text", "Memo")
    check("Memo is multi-line", memo is not None
          and memo.getState().contains(pyatspi.STATE_MULTI_LINE))
    keys("Tab")
    check("Tab reaches Author", focus_events()[-1:] == [("combo box", "Author")], focus_events())
    keys("Down")
    inserted = [t for (e, role, name, t, _) in events if e.endswith("insert") and name == "Author"]
    check("Down on Author is heard with the new entry",
          inserted[-1:] == ["Iain M. Banks"] and text(author) == "Iain M. Banks",
          (inserted, text(author)))
    keys("Up")
    check("Up goes back", text(author) == "Frank Herbert", text(author))
    keys("alt+Down", wait=1.0)
    got = focus_events()
    check("the open list is the box's, with its entry focused after it",
          got[-2:] == [("list", "Author"), ("list item", "Frank Herbert")], got)
    keys("Return", wait=1.0)
    check("Enter on the open list chooses its entry",
          focused("Edit Paperbacks") == ("combo box", "Author") and text(author) == "Frank Herbert",
          (focused("Edit Paperbacks"), text(author)))
    # Esc on the open list closes only the list: the editor stays open with the user's edits
    name = find(editor, "text", "Name")
    keys("shift+Tab", "End", "space", "M", "e", "s", "s", "i", "a", "h", "Tab", "Down")
    check("the edits are made", text(name) == "Dune Messiah" and text(author) == "Iain M. Banks",
          (text(name), text(author)))
    keys("alt+Down", "Down", wait=1.0)
    keys("Escape", wait=1.0)
    check("Esc on the open list closes the list and keeps the editor",
          wait_window("Kestrova", "Edit Paperbacks", 1) is not None
          and focused("Edit Paperbacks") == ("combo box", "Author"),
          focused("Edit Paperbacks"))
    check("and the editor keeps its edits",
          text(name) == "Dune Messiah" and text(author) == "Iain M. Banks",
          (text(name), text(author)))
    keys("Escape", wait=1.0)
    check("Esc in the editor brings the keyboard back to the list entry",
          focused("Paperbacks") == ("list item", "Dune"), focused("Paperbacks"))
    stored = subprocess.run(["sqlite3", catalogue, "SELECT Name, AuthorID FROM Book"],
                            capture_output=True, text=True).stdout.strip()
    check("that Esc was the editor's Cancel: nothing stored", stored == "Dune|1", stored)

    # a lookup list opened from the menu: reading order, and the keyboard back where it was
    keys("alt+t", "Return", wait=1.0)
    authors = wait_window("Kestrova", "Book Authors")
    order = [authors.getChildAtIndex(i).getRoleName() for i in range(authors.childCount)] \
        if authors else []
    check("the lookup editor reads its text box and list before its buttons",
          order[:3] == ["text", "list", "push button"], order)
    keys("Tab", "Home")
    check("Tab then Home selects the first author",
          focused("Book Authors") == ("list item", "Frank Herbert"), focused("Book Authors"))
    keys("Escape", wait=1.0)
    check("after the lookup editor the keyboard is on the list entry again",
          focused("Paperbacks") == ("list item", "Dune"), focused("Paperbacks"))
    keys("Return", wait=1.0)
    check("and Enter opens the item", wait_window("Kestrova", "Edit Paperbacks", 3) is not None)
    keys("Escape", wait=1.0)

    # digit boxes: Ctrl+A then a digit replaces, a paste keeps the digits
    keys("Escape", wait=1.0)
    keys("Home", "Return", wait=1.0)
    wait_window("Kestrova", "CDs")
    keys("Return", wait=1.0)
    album = wait_window("Kestrova", "Edit CDs")
    tracks_box = find(album, "text", "Tracks")
    keys("Tab", "Tab")
    keys("ctrl+a", "2")
    check("Ctrl+A then 2 replaces the Tracks count", text(tracks_box) == "2", text(tracks_box))
    subprocess.run(["xclip", "-selection", "clipboard"], input=b"12a", env=env)
    keys("ctrl+a", "ctrl+v")
    check("a paste of 12a into Tracks gives 12", text(tracks_box) == "12", text(tracks_box))
    keys("Escape", wait=1.0)
    stored = subprocess.run(["sqlite3", catalogue, "SELECT Tracks FROM Music"],
                            capture_output=True, text=True).stdout.strip()
    check("Cancel stored nothing", stored == "3", stored)
    check("after the music editor the keyboard is on the album",
          focused("CDs") == ("list item", "Kind of Blue"), focused("CDs"))

    # the track grid: the table, then each cell by its value; the heading comes from the
    # table's column header, which is what a screen reader reads when the column changes
    keys(*["Tab"] * 5, "space", wait=1.5)
    got = focus_events()
    check("the track list opens on the grid and its first cell",
          got[-2:] == [("table", "Tracks"), ("table cell", "1")], got)
    keys("Down")
    check("Down: the next row's cell", focus_events()[-1:] == [("table cell", "2")],
          focus_events())
    keys("Right")
    check("Right: the name cell", focus_events()[-1:] == [("table cell", "Freddie Freeloader")],
          focus_events())
    grid = find(wait_window("Kestrova", "Kind of Blue"), "table", "Tracks")
    table = grid.queryTable() if grid is not None else None
    cell = table.getAccessibleAt(1, 1) if table else None
    column = table.getColumnAtIndex(cell.getIndexInParent()) if cell is not None else -1
    header = table.getColumnHeader(column) if column >= 0 else None
    heard = [cell.name if cell is not None else "", header.name if header is not None else ""]
    check("the name cell's heading is its column header's, and said once",
          column == 1 and header is not None and header.getRoleName() == "table column header"
          and heard == ["Freddie Freeloader", "Track Name"]
          and " ".join(heard).count("Track Name") == 1,
          (column, heard, header.getRoleName() if header is not None else None))
    keys("Return", wait=1.0)
    check("OK by Enter brings the keyboard back to the Tracks button",
          focused("CDs") == ("push button", "Tracks"), focused("CDs"))

    # help: the topic's links, and Tab from link to link
    keys("Escape", wait=1.0)
    keys("alt+h", "c", wait=3.0)
    viewer = None
    for _ in range(50):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            for j in range(a.childCount if a is not None else 0):
                w = a.getChildAtIndex(j)
                if w is not None and w.name.startswith("Kestrova Help"):
                    viewer = w
        if viewer is not None:
            break
        pump(0.1)
    check("the help viewer is on the bus", viewer is not None)
    topic = find(viewer, "document frame", "Help topic")
    links = [topic.getChildAtIndex(i) for i in range(topic.childCount)] if topic else []
    check("the topic reads its text", topic is not None and len(text(topic)) > 100)
    check("the topic's links are links", links and all(l.getRoleName() == "link" for l in links),
          [l.getRoleName() for l in links])
    keys("Tab", wait=1.0)
    got = focus_events()
    check("Tab moves the focus to the first link",
          bool(links) and got[-1:] == [("link", links[0].name)], got)
    keys("Tab", wait=1.0)
    got = focus_events()
    check("Tab again: the second link",
          len(links) > 1 and got[-1:] == [("link", links[1].name)], got)
finally:
    stop_all()
    shutil.rmtree(work, ignore_errors=True)

print("%d failed" % len(failures))
sys.exit(1 if failures else 0)
