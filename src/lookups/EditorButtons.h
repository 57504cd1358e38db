#pragma once

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace lookups {

// The button column that the lookup-list editors and the media types editor share: Add,
// Edit, Delete and OK from top to bottom, with the names and captions the windows use.
// None is a default button, so Enter in the list stays the list's own key.
struct EditorButtons {
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdOK = nullptr;

    static EditorButtons create(QWidget* parent);
    QVBoxLayout* column() const;
};

} // namespace lookups
