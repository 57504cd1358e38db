#include "desktop/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>
#include <optional>
#include <utility>

namespace desktop {
namespace {

// A drop-down list as screen readers expect of one: named by its label, its entry as value
// and as text, and a text change on every change of the entry, which is what Orca reads out
// while Up and Down go through the list.
class NamedComboBox : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox)
    {
        m_shown = box->currentText();
        QObject::connect(box, &QComboBox::currentTextChanged, box,
                         [box](const QString&) { announceEntry(box); });
    }

    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }

    // Qt sends its own value change; the text change carries the entry itself
    static void announceEntry(QComboBox* box)
    {
        if (!QAccessible::isActive())
            return;
        auto* self = dynamic_cast<NamedComboBox*>(QAccessible::queryAccessibleInterface(box));
        if (!self)
            return;
        const QString before = self->m_shown;
        self->m_shown = box->currentText();
        if (before == self->m_shown)
            return;
        // the new entry only: with the old one's removal Orca says "Selection deleted" first
        QAccessibleTextInsertEvent event(box, 0, self->m_shown);
        QAccessible::updateAccessibility(&event);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return box()->accessibleName().isEmpty() ? box()->currentText()
                                                     : box()->accessibleName();
        case QAccessible::Value:
            return box()->currentText();
        case QAccessible::Description:
            // a long entry the box shows cut is there whole
            return box()->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // the drop-down list, as Qt's own interface has it
    int childCount() const override { return box()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && box()->view() ? QAccessible::queryAccessibleInterface(box()->view())
                                           : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    // text: the entry, read only
    QString text(int start, int end) const override
    {
        const QString all = box()->currentText();
        if (end < 0 || end > all.size())
            end = int(all.size());
        return start >= 0 && start <= end ? all.mid(start, end - start) : QString();
    }
    int characterCount() const override { return int(box()->currentText().size()); }
    // The chosen entry is the box's selected text. Qt's AT-SPI bridge (6.4) has no selection
    // interface, from which Orca reads a closed list's change of entry; a text change that is
    // selected text it reads out.
    void selection(int index, int* start, int* end) const override
    {
        *start = 0;
        *end = index == 0 ? characterCount() : 0;
    }
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString m_shown;
};

// A window of the program is a frame to a screen reader, as a main window is; Qt calls a plain
// top-level widget a client area, which AT-SPI reads as a filler.
QAccessibleInterface* windowFactory(const QString& className, QObject* object)
{
    if (!object->isWidgetType() || className != object->metaObject()->className())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (w->isWindow() && object->inherits("toolkit::Form"))
        return new QAccessibleWidget(w, QAccessible::Window);
    // a line between parts of a window is no control; a screen reader skips a separator
    if (auto* frame = qobject_cast<QFrame*>(object);
        frame && className == "QFrame"
        && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return new QAccessibleWidget(w, QAccessible::Separator);
    return nullptr;
}

QAccessibleInterface* comboBoxFactory(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<QComboBox*>(object); box && !box->isEditable())
        return new NamedComboBox(box);
    return nullptr;
}

// Real key presses reach a window spontaneously; the bridge's copies are posted to it. While a
// copy is on its way to the control, Qt's second shortcut look-up asks the control with a
// shortcut override of the same key; taking that override ends the look-up, so the key goes on
// to the control as it would have without the bridge.
class KeyCopyGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->spontaneous())
            return false;
        if (event->type() == QEvent::KeyPress && receiver->isWindowType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            m_copy = std::make_pair(key->key(), key->modifiers());
            // the look-up happens within the copy's delivery; nothing is left for a later key
            QMetaObject::invokeMethod(this, [this] { m_copy.reset(); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::ShortcutOverride && m_copy && receiver->isWidgetType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (*m_copy == std::make_pair(key->key(), key->modifiers())) {
                m_copy.reset();
                event->accept();
                return true;
            }
        }
        return false;
    }

private:
    std::optional<std::pair<int, Qt::KeyboardModifiers>> m_copy;
};

// The shortcut override of a real key comes first, while the list is still open; the key press
// (or the bridge's copy of it) reaches the focused control after the list has closed.
class ListKeyGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // once per key, as it reaches the window; the controls it passes on to come after
        if (event->type() == QEvent::ShortcutOverride && event->spontaneous()
            && receiver->isWindowType()) {
            m_taken.reset();
            const auto* key = static_cast<QKeyEvent*>(event);
            QWidget* popup = QApplication::activePopupWidget();
            if (popup && qobject_cast<QComboBox*>(popup->parentWidget())
                && (key->matches(QKeySequence::Cancel) || key->key() == Qt::Key_Return
                    || key->key() == Qt::Key_Enter))
                m_taken = std::make_pair(key->key(), key->modifiers());
        } else if (event->type() == QEvent::KeyPress && m_taken && receiver->isWidgetType()
                   && !QApplication::activePopupWidget()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (*m_taken == std::make_pair(key->key(), key->modifiers())) {
                m_taken.reset();
                event->accept();
                return true;
            }
        }
        return false;
    }

private:
    std::optional<std::pair<int, Qt::KeyboardModifiers>> m_taken;
};

} // namespace

void installComboBoxNames()
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(comboBoxFactory);
        QAccessible::installFactory(windowFactory);
    }
}

void installKeyGuards()
{
    static QPointer<QObject> installed;
    if (QCoreApplication* app = QCoreApplication::instance(); app && !installed) {
        installed = new ListKeyGuard(app);
        app->installEventFilter(installed);
        app->installEventFilter(new KeyCopyGuard(installed));
    }
}

QString spokenCaption(const QString& caption)
{
    QString text = caption;
    text.replace(QRegularExpression("&(.)"), "\\1");
    text = text.trimmed();
    if (text.endsWith(':'))
        text.chop(1);
    return text.trimmed();
}

void nameControlsByLabels(QWidget* window)
{
    if (!window)
        return;
    installComboBoxNames();
    for (QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        // a label that shows a value (the playing time) is read by its text
        if (buddy && !qobject_cast<QLabel*>(buddy) && buddy->accessibleName().isEmpty()
            && !label->text().isEmpty())
            buddy->setAccessibleName(spokenCaption(label->text()));
    }
}

} // namespace desktop
