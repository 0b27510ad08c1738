// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the program speaks, the one it starts in, and switching between them. Polish
// is the source language of every text; Ukrainian and English are translations of it.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

struct Language
{
    QString code;        // as the system names it: "pl", "uk", "en"
    QString nativeName;  // in its own words, as a reader of it finds it in a list
};

// Polish first: it is the design and the default.
const QList<Language>& languages();

// The first of the system's interface languages (QLocale::uiLanguages(), most wanted first)
// that the program has, matched on the language alone ("uk-UA" is Ukrainian); Polish when
// none is.
QString startLanguage(const QStringList& uiLanguages);

// The translators of the running program: the program's own texts and Qt's. Installing them
// sends every widget QEvent::LanguageChange, which is how open windows follow a switch.
class Translations : public QObject
{
    Q_OBJECT
public:
    explicit Translations(QObject* parent = nullptr);
    ~Translations() override;

    // Switches to `code`, one of languages(); false, and nothing changed, for any other or
    // when a translation cannot be read.
    bool use(const QString& code);
    QString current() const { return m_current; }

signals:
    void changed(const QString& code);

private:
    QString m_current;
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};
