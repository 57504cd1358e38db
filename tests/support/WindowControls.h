#pragma once

#include <QList>
#include <QPair>
#include <QStringList>

class QPushButton;
class QWidget;
namespace toolkit { class ListBox; }

// Reading and finding the controls of a window under test, by the names the windows give them.

// The texts of the list's entries, in list order.
QStringList entries(const toolkit::ListBox* list);
// The entries with their item data, in list order.
QList<QPair<QString, int>> entriesWithData(const toolkit::ListBox* list);
// The window's button of that object name, or null.
QPushButton* button(QWidget* window, const char* name);
