#pragma once

#include <QByteArray>
#include <QString>

// Compares an output with its reference file under tests/reports_engine/golden/, printing a
// unified diff on mismatch. With KESTROVA_REGENERATE_GOLDEN=1 it rewrites the reference
// instead, so a deliberate change of the output is one command away.
namespace golden {

QString directory();
// Empty when equal (or regenerated); otherwise the diff to show.
QString compare(const QString& name, const QByteArray& actual);

} // namespace golden
