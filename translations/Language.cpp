/*
 * Picks Portuguese or English from a saved choice or the system's language list, and loads the
 * matching translation catalogues. Both entry points, useInWindow and useInCommandLine, first drop
 * what was loaded, then record the language, load catalogues and install fromCatalogues as the
 * lookup if the program's list is not empty. Qt's own catalogue is held apart from that list. This
 * state is shared by the whole process and has no lock, so switching must not overlap with
 * lookups.
 */
#include "translations/Language.h"

#include "language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

#include <memory>
#include <vector>

namespace language {

namespace {

// Read by language::translate from any thread; written only at start, before
// threads run (useInWindow, useInCommandLine).
std::vector<std::unique_ptr<QTranslator>> &loaded()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// Qt's own catalogue, for its dialogs and buttons; the window's alone.
std::unique_ptr<QTranslator> &qtTexts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

Language inWindow = Language::Portuguese;
std::optional<Language> inCommandLine;

// Asks the catalogues in load order; the first non-empty text wins, and an empty result means none
// has the source text.
std::string fromCatalogues(const char *context, const char *source)
{
    for (const auto &translator : loaded()) {
        const QString text = translator->translate(context, source);
        if (!text.isEmpty())
            return text.toStdString();
    }
    return {};
}

void unload()
{
    // The lookup goes first, because fromCatalogues reads the list that is destroyed below.
    installTranslator(nullptr);
    for (const auto &translator : loaded())
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(translator.get());
    loaded().clear();
    if (qtTexts() && QCoreApplication::instance())
        QCoreApplication::removeTranslator(qtTexts().get());
    qtTexts().reset();
}

void load(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return;
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(translator.get());
    // Moving the unique_ptr leaves the translator at the same address, so the pointer given to Qt
    // stays valid.
    loaded().push_back(std::move(translator));
}

void installLoaded()
{
    // With nothing loaded, the lookup stays removed, as unload() left it.
    if (!loaded().empty())
        installTranslator(&fromCatalogues);
}

const QString programCatalogues = QStringLiteral(":/translations");
constexpr const char *settingKey = "language";
// The settings the window keeps its recent files in.
const QString settingsName = QStringLiteral("usecasepoint");

} // namespace

std::optional<Language> preferred(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        const QString lower = name.toLower();
        // The separator is part of the test so that only whole language codes match: "en-US" and
        // "en_GB" do, "enm" does not. With "fr-FR", "pt-BR", "en-US", French is skipped and
        // Portuguese returned.
        if (lower == u"en" || lower.startsWith(u"en-") || lower.startsWith(u"en_"))
            return Language::English;
        if (lower == u"pt" || lower.startsWith(u"pt-") || lower.startsWith(u"pt_"))
            return Language::Portuguese;
    }
    return std::nullopt;
}

Language chosen(Choice choice, const QStringList &uiLanguages)
{
    switch (choice) {
    case Choice::Portuguese:
        return Language::Portuguese;
    case Choice::English:
        return Language::English;
    case Choice::System:
        break;
    }
    return preferred(uiLanguages).value_or(Language::Portuguese);
}

Choice savedChoice()
{
    const QString saved = QSettings(settingsName, settingsName).value(QLatin1String(settingKey)).toString();
    if (saved == u"pt")
        return Choice::Portuguese;
    if (saved == u"en")
        return Choice::English;
    // A missing or unknown value also counts as System.
    return Choice::System;
}

void saveChoice(Choice choice)
{
    QSettings settings(settingsName, settingsName);
    switch (choice) {
    case Choice::Portuguese:
        settings.setValue(QLatin1String(settingKey), QStringLiteral("pt"));
        break;
    case Choice::English:
        settings.setValue(QLatin1String(settingKey), QStringLiteral("en"));
        break;
    case Choice::System:
        // Removing the key makes savedChoice() return System again.
        settings.remove(QLatin1String(settingKey));
        break;
    }
}

void useInWindow(Language language)
{
    unload();
    inWindow = language;
    if (language == Language::English) {
        load(QStringLiteral("usecasepoint_en"), programCatalogues);
        // Qt's own texts are English already.
    } else {
        // Falls back from pt_BR to pt by itself.
        auto translator = std::make_unique<QTranslator>();
        // Kept out of loaded(), so fromCatalogues never searches Qt's texts and they alone do not
        // install it.
        if (translator->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            if (QCoreApplication::instance())
                QCoreApplication::installTranslator(translator.get());
            qtTexts() = std::move(translator);
        }
    }
    installLoaded();
}

void useInCommandLine(std::optional<Language> language)
{
    unload();
    inCommandLine = language;
    // Without a language neither branch runs, so no catalogue is loaded and no lookup installed.
    if (language == Language::English)
        load(QStringLiteral("usecasepoint_en"), programCatalogues);
    else if (language == Language::Portuguese)
        load(QStringLiteral("usecasepoint-cli_pt_BR"), programCatalogues);
    installLoaded();
}

Language current()
{
    return inWindow;
}

std::optional<Language> commandLine()
{
    return inCommandLine;
}

QString code(Language language)
{
    // Differs from the stored setting, where saveChoice() writes "pt" for Portuguese.
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("pt_BR");
}

} // namespace language
