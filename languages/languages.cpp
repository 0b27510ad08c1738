// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages/languages.h"

#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>

namespace {

const QString kPolish = QStringLiteral("pl");

// The compiled translations, embedded as resources (languages/CMakeLists.txt): the program's
// as rachuski_<code>.qm, Qt's own as qtbase_<code>.qm.
const QString kFolder = QStringLiteral(":/i18n");

// Loads `file` (without ".qm") from the resources; `ok` turns false where it cannot be read.
std::unique_ptr<QTranslator> load(const QString& file, bool& ok)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, kFolder))
        ok = false;
    return translator;
}

}  // namespace

const QList<Language>& languages()
{
    static const QList<Language> all{
        {kPolish, QStringLiteral("polski")},
        {QStringLiteral("uk"), QStringLiteral("українська")},
        {QStringLiteral("en"), QStringLiteral("English")},
    };
    return all;
}

QString startLanguage(const QStringList& uiLanguages)
{
    for (const QString& wanted : uiLanguages) {
        // "uk", "uk-UA", "uk_UA": the language is what comes before the region.
        const QString language = wanted.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .toLower();
        for (const Language& ours : languages()) {
            if (ours.code == language)
                return ours.code;
        }
    }
    return kPolish;
}

Translations::Translations(QObject* parent) : QObject(parent) {}

Translations::~Translations()
{
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
}

bool Translations::use(const QString& code)
{
    const bool known = std::any_of(languages().begin(), languages().end(),
                                   [&](const Language& l) { return l.code == code; });
    if (!known)
        return false;
    if (code == m_current)
        return true;
    bool ok = true;
    // Polish is the source: no translation of the program's texts. English is Qt's source:
    // no translation of Qt's.
    std::unique_ptr<QTranslator> program;
    if (code != kPolish)
        program = load(QStringLiteral("rachuski_%1").arg(code), ok);
    std::unique_ptr<QTranslator> qt;
    if (code != QLatin1String("en"))
        qt = load(QStringLiteral("qtbase_%1").arg(code), ok);
    if (!ok)
        return false;
    // Each removal and installation sends a LanguageChange of its own; the windows render
    // their texts again on each, and end with the new language.
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    m_program = std::move(program);
    m_qt = std::move(qt);
    if (m_program)
        QCoreApplication::installTranslator(m_program.get());
    if (m_qt)
        QCoreApplication::installTranslator(m_qt.get());
    m_current = code;
    emit changed(code);
    return true;
}
