// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/grading.h"

#include "rules/numbertext.h"

namespace feedback {

QString wrongLine(const QString& label1, const QString& operatorText, const QString& label2,
                  qint16 z)
{
    return QStringLiteral("Źle bo") + label1 + operatorText + label2 + QLatin1Char('=') +
           numberText(z);
}

QString correctCount(qint64 i)
{
    return QStringLiteral("Dobrych:   ") + numberText(i);
}

QString wrongCount(qint64 k)
{
    return QStringLiteral("Złych:  ") + numberText(k);
}

}  // namespace feedback

float scorePercentFor(qint16 i, qint64 k)
{
    const qint16 hundreds = qint16(i * 100);
    return float(double(hundreds) / (double(i) + double(k)));
}

int gradeFor(float s)
{
    // Each condition tested on its own, as the grade table lists them.
    if (s < 30)
        return 1;
    if (s >= 30 && s < 50)
        return 2;
    if (s >= 50 && s < 75)
        return 3;
    if (s >= 75 && s < 90)
        return 4;
    if (s >= 90 && s < 100)
        return 5;
    return 6;
}

QString gradeWords(int grade)
{
    switch (grade) {
    case 1:
        return QStringLiteral("Naucz się!");
    case 2:
        return QStringLiteral("Poucz się!");
    case 3:
        return QStringLiteral("Dostatecznie!");
    case 4:
        return QStringLiteral("Nieźle!");
    case 5:
        return QStringLiteral("Bardzo dobrze!");
    default:
        return QStringLiteral("Świetnie!");
    }
}

QString gradeCaption(float scorePercent)
{
    const int grade = gradeFor(scorePercent);
    return QStringLiteral("%1 %2").arg(gradeWords(grade)).arg(grade);
}
