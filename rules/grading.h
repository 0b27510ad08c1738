// SPDX-License-Identifier: GPL-3.0-or-later
// Feedback texts, count lines and the school grade at the end of a game, in the language of
// the moment (each text is translated whole, in the context "feedback").
#pragma once

#include "rules/drillstate.h"

#include <QString>

namespace feedback {

// "Dobrze  BRAWO!"
QString praise();
// "Wpisz w okienko liczbę"
QString notANumber();

// "Źle bo" + first operand caption + operator text + second operand caption + "=" + z.
QString wrongLine(const QString& label1, const QString& operatorText, const QString& label2,
                  qint16 z);
// "Dobrych:   " followed by the number text of the correct answers.
QString correctCount(qint64 i);
// "Złych:  " followed by the number text of the wrong answers.
QString wrongCount(qint64 k);

}  // namespace feedback

// Share of correct answers in per cent: i * 100 as a 16-bit product, divided in double
// precision by i + k, stored in single precision.
float scorePercentFor(qint16 i, qint64 k);

// Grade 1 to 6 for a share; 6 needs exactly 100.
int gradeFor(float scorePercent);

// The words of a grade's caption without its number, e.g. "Świetnie!" for 6.
QString gradeWords(int grade);

// The caption of Label3 at the end of a game, e.g. "Świetnie! 6".
QString gradeCaption(float scorePercent);
