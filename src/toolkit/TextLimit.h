#pragma once

class QLineEdit;

namespace toolkit {

// MaxLength for a text box that never keeps half of a character: Qt's limit counts UTF-16
// units and can cut a character outside the Basic Multilingual Plane (an emoji) in two, and
// a lone half cannot be stored.
void setTextLimit(QLineEdit* box, int maxLength);

} // namespace toolkit
