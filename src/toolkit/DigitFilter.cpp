/*
 * Keeps a line edit to the digits 0-9 by watching its events. After install(), Qt hands the box's
 * events to eventFilter() first: returning true there swallows an event, returning false lets the
 * box handle it as usual. Pastes by key, context menu and middle button all end in pasteDigits(),
 * which inserts what digitsOf() leaves. Text the program sets itself, as with setText(), raises no
 * key event and so is not filtered.
 */
#include "toolkit/DigitFilter.h"

#include "toolkit/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace toolkit {

namespace {

// The keys a text box edits with, apart from typed characters.
bool isEditingKey(const QKeyEvent* key)
{
    // Paste is left out on purpose: a match here hands the key to the box unchanged, which would
    // paste letters too.
    for (QKeySequence::StandardKey k :
         {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
          QKeySequence::Redo, QKeySequence::Delete, QKeySequence::Backspace,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
          QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
          QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine,
          QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
          QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord})
        if (key->matches(k))
            return true;
    return false;
}

// Keeps the order of the digits: "12a-3" gives "123". The comparison is with ASCII, so digits of
// other scripts are dropped as well.
QString digitsOf(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

} // namespace

// The box is the filter's parent, so Qt deletes the filter with it and m_box stays valid for the
// filter's life.
DigitFilter::DigitFilter(QLineEdit* box, Mode mode) : QObject(box), m_box(box), m_mode(mode) {}

void DigitFilter::install(QLineEdit* box, Mode mode)
{
    auto* filter = new DigitFilter(box, mode);
    box->installEventFilter(filter);
    box->setAcceptDrops(false); // a drop would bring in letters as they stand
}

void DigitFilter::pasteDigits(const QString& text)
{
    const QString digits = digitsOf(text);
    // The lengths differ exactly when a character was dropped.
    if (digits.size() != text.size() && m_mode == Beep)
        prompts().beep();
    // insert() is an edit by the program, which read-only does not stop, so it is tested here.
    if (m_box->isReadOnly())
        return;
    // Pasting "abc" over a selection still deletes the selection, as any paste replaces it; with
    // nothing selected there is nothing to do.
    if (!digits.isEmpty() || m_box->hasSelectedText())
        m_box->insert(digits); // one undo step; the box's length limit applies
}

// The context menu's Paste brings in digits only, as the key does.
void DigitFilter::wirePaste(QMenu* menu)
{
    // Qt's menu names its actions only by their captions, which end in their shortcut
    const QString shortcut =
        '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : menu->actions()) {
        if (a->objectName() != QLatin1String("edit-paste") && !a->text().endsWith(shortcut))
            continue;
        // Qt's own paste is cut off first, or one click would paste the unfiltered text as well.
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, this, [this] {
            pasteDigits(QGuiApplication::clipboard()->text());
        });
    }
}

bool DigitFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        QMenu* menu = m_box->createStandardContextMenu();
        // popup() returns at once, so the menu has to outlive this call; it belongs to us and
        // frees itself when closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        wirePaste(menu);
        menu->popup(e->globalPos());
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        // the X11 selection, pasted where the pointer is
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->supportsSelection()) {
            m_box->setCursorPosition(
                m_box->cursorPositionAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
            // insert() replaces selected text, and this paste should only add at the pointer.
            m_box->deselect();
            pasteDigits(clipboard->text(QClipboard::Selection));
        }
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Has to come before the character test below, which would drop Ctrl+V as a shortcut.
    if (key->matches(QKeySequence::Paste)) {
        pasteDigits(QGuiApplication::clipboard()->text());
        return true;
    }
    if (isEditingKey(key))
        return false;
    switch (key->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return false; // a modifier on its own types nothing
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Menu:
        return false;
    // Reached with modifiers that no standard key above matches. These keys can carry a control
    // character as text, so the digit test would drop them.
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    const QString text = key->text();
    const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (text.isEmpty() && !shortcut)
        return false; // arrows, Home, End, function keys
    // Ctrl+5 fails this test although its key is a digit, and is swallowed like other shortcuts
    // not let through above.
    if (!shortcut && text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return false;
    if (m_mode == Beep)
        prompts().beep();
    return true;
}

bool isDigitsOnly(const QString& text)
{
    for (QChar c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace toolkit
