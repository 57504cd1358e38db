#pragma once

#include <QString>
#include <stdexcept>

namespace reports::engine {

// Every failure of the report engine: report file, formula, data file, printer or disk file.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

} // namespace reports::engine
