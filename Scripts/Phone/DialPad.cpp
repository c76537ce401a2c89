/*
 * Holds the number being typed and reads speed-dial numbers from a text; changes go through
 * setNumber, which signals only a real one.
 */
#include "Scripts/Phone/DialPad.h"

#include <limits>

void DialPad::setNumber(const QString& number)
{
    if (m_number == number)
        return;
    m_number = number;
    emit numberChanged();
}

void DialPad::press(const QString& key)
{
    setNumber(m_number + key);
}

void DialPad::back()
{
    if (!m_number.isEmpty())
        setNumber(m_number.chopped(1));
}

qint64 DialPad::speedDialIndex(const QString& number)
{
    if (!number.startsWith(QLatin1Char('*')))
        return -1;
    qint64 n = 0;
    int digits = 0;
    // "*12#3" gives 12: the first character that is no ASCII digit ends the number.
    for (qsizetype i = 1; i < number.size() && number[i].isDigit() && number[i].unicode() < 128;
         ++i, ++digits) {
        n = n * 10 + number[i].digitValue();
        // Checked after each digit, so n stays far below the limit of qint64.
        if (n > std::numeric_limits<qint32>::max())
            return -1;
    }
    return digits == 0 ? -1 : n;
}
