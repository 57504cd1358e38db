#include "toolkit/Form.h"

#include "desktop/Accessibility.h"
#include "desktop/WindowPlacement.h"
#include "desktop/WindowStates.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QStringList>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QAbstractItemView>

namespace toolkit {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    // before any interface of a window is made, so that every one is made by these
    desktop::installComboBoxNames();
    desktop::installKeyGuards();
}

void Form::showForm()
{
    if (!m_loaded) {
        m_loaded = true;
        ensurePolished();
        if (!testAttribute(Qt::WA_Resized)) {
            adjustSize();
            // adjustSize keeps a window within two thirds of the screen, which only a window
            // that can shrink below its wish (its fields scroll) feels: it gets its wish, and
            // below the whole screen's room
            const QSize wish = sizeHint().expandedTo(minimumSize());
            if (wish.width() > width() || wish.height() > height())
                resize(wish.expandedTo(size()));
        }
        // never larger than the screen, so that centring cannot put a part off it
        desktop::fitToScreen(this);
        onLoad();
        desktop::fitToScreen(this); // a size set by the window itself too
        desktop::nameControlsByLabels(this);
    }
    show();
    raise();
    activateWindow();
    onActivate();
    // back from a window it opened: the keyboard is where the user left it, whichever key or
    // button closed that window
    if (QWidget* back = m_returnFocus.data()) {
        m_returnFocus.clear();
        if (back->isVisibleTo(this) && back->isEnabled())
            back->setFocus(Qt::OtherFocusReason);
    }
}

void Form::showChild(Form* child)
{
    if (!child)
        return;
    child->setParentForm(this);
    QWidget* focused = QApplication::focusWidget();
    m_returnFocus = focused && isAncestorOf(focused) ? focused : focusWidget();
    child->showForm();
    if (child->isVisible()) // a child may unload itself at once
        hide();
}

void Form::showParent()
{
    if (m_parentForm)
        m_parentForm->showForm();
    hide();
}

void Form::setControlBox(bool on)
{
    m_controlBox = on;
    Qt::WindowFlags f = windowFlags();
    if (on) {
        f &= ~Qt::CustomizeWindowHint;
        f |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    } else {
        f = desktop::noControlBoxFlags(Qt::Window);
        desktop::keepNormalState(this);
    }
    setWindowFlags(f);
}

void Form::setCancelButton(QPushButton* button)
{
    m_cancel = button;
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, [this] {
        // a menu or list that is open takes Esc for itself
        if (QApplication::activePopupWidget())
            return;
        if (m_cancel && m_cancel->isEnabled() && m_cancel->isVisible())
            m_cancel->click();
    });
}

QPushButton* Form::cancelButton() const { return m_cancel; }

void Form::setDefaultButton(QPushButton* button)
{
    m_default = button;
    if (button)
        button->setDefault(true);
}

void Form::onUnload() { showParent(); }

void Form::destroyQuietly()
{
    m_quiet = true;
    Forms::forget(this);
    hide();
    deleteLater();
}

void Form::closeEvent(QCloseEvent* event)
{
    if (m_quiet) {
        event->accept();
        return;
    }
    if (!m_controlBox) {
        event->ignore();
        return;
    }
    event->accept();
    unload();
}

void Form::unload()
{
    Forms::forget(this);
    onUnload();
    emit unloaded();
    hide();
    deleteLater();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_default
        && m_default->isEnabled() && m_default->isVisible()) {
        m_default->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {
void reportUnknownName(const QString& name)
{
    qCritical("No window is registered under the name \"%s\"", qPrintable(name));
    Q_ASSERT_X(false, "toolkit::Forms::get", "unknown window name");
}

struct Registry {
    QHash<QString, Forms::Factory> factories;
    QHash<QString, QPointer<Form>> instances;
    Forms::UnknownNameHandler unknownName = reportUnknownName;
};
Registry& registry()
{
    static Registry r;
    return r;
}
} // namespace

void Forms::registerForm(const QString& name, Factory factory)
{
    registry().factories.insert(name, std::move(factory));
}

Form* Forms::get(const QString& name)
{
    auto& r = registry();
    if (Form* f = r.instances.value(name))
        return f;
    auto it = r.factories.find(name);
    if (it == r.factories.end()) {
        r.unknownName(name);
        return nullptr;
    }
    Form* f = (*it)();
    f->setObjectName(name);
    r.instances.insert(name, f);
    return f;
}

Form* Forms::loaded(const QString& name) { return registry().instances.value(name); }

QStringList Forms::registeredNames() { return registry().factories.keys(); }

void Forms::setUnknownNameHandler(UnknownNameHandler handler)
{
    registry().unknownName = handler ? handler : reportUnknownName;
}

void Forms::forget(Form* form)
{
    auto& r = registry();
    for (auto it = r.instances.begin(); it != r.instances.end();) {
        if (it.value() == form || it.value().isNull())
            it = r.instances.erase(it);
        else
            ++it;
    }
}

void Forms::destroyAllQuietly(Form* except)
{
    const auto all = registry().instances.values();
    for (const QPointer<Form>& f : all)
        if (f && f != except)
            f->destroyQuietly();
}

} // namespace toolkit
