#pragma once

class QLineEdit;
class QString;

namespace toolkit {

// MaxLength for a text box that never keeps half of a character: Qt's limit counts UTF-16
// units and can cut a character outside the Basic Multilingual Plane (an emoji) in two, and
// a lone half cannot be stored.
void setTextLimit(QLineEdit* box, int maxLength);

// The text without NUL and the other control characters; tabs stay, and line breaks where
// `lineBreaks` (a Memo).
QString withoutControlCharacters(const QString& text, bool lineBreaks);
// What the user types or pastes into the box comes in without control characters (tabs stay),
// with a beep when some were left out. Values shown from code are left as they are.
void refuseControlCharacters(QLineEdit* box);

} // namespace toolkit
