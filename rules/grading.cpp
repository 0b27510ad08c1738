// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/grading.h"

#include "rules/numbertext.h"

#include <QCoreApplication>

namespace feedback {

QString praise()
{
    return QCoreApplication::translate("feedback", "Dobrze  BRAWO!");
}

QString notANumber()
{
    return QCoreApplication::translate("feedback", "Wpisz w okienko liczbę");
}

QString wrongLine(const QString& label1, const QString& operatorText, const QString& label2,
                  qint16 z)
{
    // The captions bring their own leading blanks ("Źle bo 28 + 75= 103").
    return QCoreApplication::translate("feedback", "Źle bo%1%2%3=%4")
        .arg(label1, operatorText, label2, numberText(z));
}

QString correctCount(qint64 i)
{
    // numberText supplies the blank before a non-negative count, so the line for 7 ends in two
    // blanks more than the source text shows.
    return QCoreApplication::translate("feedback", "Dobrych:   %1").arg(numberText(i));
}

QString wrongCount(qint64 k)
{
    return QCoreApplication::translate("feedback", "Złych:  %1").arg(numberText(k));
}

}  // namespace feedback

float scorePercentFor(qint16 i, qint64 k)
{
    // The product is cut to 16 bits before the division; at the end of a game i is 10, so 10
    // correct and 2 wrong give 1000 / 12 = 83.33.
    const qint16 hundreds = qint16(i * 100);
    return float(double(hundreds) / (double(i) + double(k)));
}

// A boundary belongs to the higher grade: 30 gives 2, 75 gives 4 and 90 gives 5. A share that
// passes none of the tests, such as 100 or a NaN, falls through to 6.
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
        return QCoreApplication::translate("feedback", "Naucz się!");
    case 2:
        return QCoreApplication::translate("feedback", "Poucz się!");
    case 3:
        return QCoreApplication::translate("feedback", "Dostatecznie!");
    case 4:
        return QCoreApplication::translate("feedback", "Nieźle!");
    case 5:
        return QCoreApplication::translate("feedback", "Bardzo dobrze!");
    // Takes 6 and any grade outside 1 to 5.
    default:
        return QCoreApplication::translate("feedback", "Świetnie!");
    }
}

QString gradeCaption(float scorePercent)
{
    const int grade = gradeFor(scorePercent);
    // The whole pattern is translated, so a language may place the number before the words; 83.33
    // gives grade 4 and "Nieźle! 4".
    return QCoreApplication::translate("feedback", "%1 %2", "grade words, then the grade")
        .arg(gradeWords(grade))
        .arg(grade);
}
