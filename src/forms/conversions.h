// The text and number conversions that the windows' code is written against.
#pragma once

#include <QString>

namespace forms {

// Number to text: the decimal digits with one leading blank for a number that is not negative
// ("Str(5)" is " 5", "Str(-5)" is "-5"). Whole numbers carry no decimal part.
QString Str(double value);

// Leading and trailing blanks removed.
QString Trim(const QString& text);

} // namespace forms
