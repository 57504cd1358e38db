#pragma once

#include <QString>
#include <stdexcept>

namespace catalog {

// Error numbers of the database engine layer. Callers show the text; the number lets tests and
// code tell failures apart without parsing messages.
enum ErrorNumber : int {
    ErrFileNotFound = 3024,
    ErrNotADatabase = 3049,
    ErrNotACatalog = 3050,
    ErrReadOnly = 3051,
    ErrCannotOpen = 3052,
    ErrFileExists = 3204,
    ErrNoSuchTable = 3078,
    ErrNoSuchField = 3265,
    ErrNoSuchIndex = 3015,
    ErrDuplicate = 3022,
    ErrNullKey = 3058,
    ErrValueTooLong = 3163,
    ErrValueOutOfRange = 3349,
    ErrWrongType = 3464,
    ErrNoCurrentRecord = 3021,
    ErrNotEditing = 3020,
    ErrBadCriteria = 3077,
    ErrBadRecordSource = 3131,
    ErrNotUpdatable = 3027,
    ErrInUse = 3356,
    ErrClosed = 3420,
    ErrIo = 3043,
    ErrDamaged = 3343,
    ErrNewerVersion = 3447,
    ErrForeignSchema = 3448,
    ErrCancelled = 3449,
    ErrTooLong = 3450,
    ErrInternal = 3000,
};

// What a failure is about, in the schema's names, for tests and logs; the text says it in the
// user's words. Empty where it is not about one table, field or index.
struct ErrorSubject {
    QString table;
    QString field;
    QString index;
};

// Every failure of the catalogue engine: a number and a text written for the user.
class EngineError : public std::runtime_error {
public:
    EngineError(int number, const QString& text, ErrorSubject subject = {})
        : std::runtime_error(text.toStdString()), m_number(number), m_text(text),
          m_subject(std::move(subject)) {}
    int number() const { return m_number; }
    const QString& text() const { return m_text; }
    const QString& table() const { return m_subject.table; }
    const QString& field() const { return m_subject.field; }
    const QString& index() const { return m_subject.index; }

private:
    int m_number;
    QString m_text;
    ErrorSubject m_subject;
};

} // namespace catalog
