/*
 * Stateless helpers that build new strings from their arguments.
 */
#include "forms/conversions.h"

namespace forms {

QString Str(double value) {
    // Fifteen significant digits turn 0.1 + 0.2 into 0.3, but 1e15 into "1e+15".
    QString digits = QString::number(value, 'g', 15);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString Trim(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    // For all blanks, first already equals last, so the result is empty.
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace forms
