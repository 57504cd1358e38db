#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QPushButton;

namespace toolkit {

// A top-level window of the program with the life of its kind: Load runs once before the first
// show, Activate on every show (also on return from a child window), Unload when it is closed
// from its title bar, after which the window is gone and its next opening loads it anew.
// Windows replace one another: showChild() shows the child and hides this window; the child's
// showParent() brings the opener back.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    void showForm();
    void showChild(Form* child);
    void showParent();
    Form* parentForm() const { return m_parentForm; }
    void setParentForm(Form* parent) { m_parentForm = parent; }
    bool isLoaded() const { return m_loaded; }

    // Without a control box the title bar has no close button and closing is refused.
    void setControlBox(bool on);
    bool hasControlBox() const { return m_controlBox; }
    // Esc presses the cancel button; Enter presses the default button where the focused
    // control does not use Enter itself.
    void setCancelButton(QPushButton* button);
    void setDefaultButton(QPushButton* button);
    QPushButton* cancelButton() const;

    // Unloads with the Unload event, as closing from the title bar does (also without a
    // control box): the window is gone and its next opening loads it anew.
    void unload();
    // Unloads without the Unload event (the program's exit).
    void destroyQuietly();

signals:
    void unloaded();

protected:
    virtual void onLoad() {}
    virtual void onActivate() {}
    // Default: shows the window that opened this one.
    virtual void onUnload();

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<Form> m_parentForm;
    QPointer<QPushButton> m_cancel;
    QPointer<QPushButton> m_default;
    QPointer<QWidget> m_returnFocus; // the control that had the keyboard when a child opened
    bool m_loaded = false;
    bool m_controlBox = true;
    bool m_quiet = false;
};

// Windows are found by their names, so that windows of different folders can open one another.
// A window is created at its first use and stays until it unloads.
class Forms {
public:
    using Factory = std::function<Form*()>;
    static void registerForm(const QString& name, Factory factory);
    // Loads it on first use. A name that no window is registered under is a programming error:
    // it goes to the unknown-name handler, and get returns null.
    static Form* get(const QString& name);
    static Form* loaded(const QString& name); // null when not loaded
    static QStringList registeredNames();

    // The default handler stops a debug build at an assertion and logs an error in a release
    // build, where the command that asked does nothing. The tests make it fatal in every build.
    using UnknownNameHandler = void (*)(const QString& name);
    static void setUnknownNameHandler(UnknownNameHandler handler); // null: the default
    static void forget(Form* form);
    static void destroyAllQuietly(Form* except = nullptr);
};

} // namespace toolkit
