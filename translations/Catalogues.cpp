// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/Catalogues.h"

#include "language/language.h"
#include "translations/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <string>

namespace language {

namespace {

// The program's catalogue, read by language::translate from any thread, and Qt's
// own, for its dialogs and buttons; both replaced only at start, before threads run.
std::unique_ptr<QTranslator> program;
std::unique_ptr<QTranslator> qtTexts;
std::unique_ptr<QTranslator> qtMissing; // what Qt's Portuguese lacks: see qt_pt_BR.ts

// The settings hold a language and eight recent files: a few KiB. QSettings reads a
// file whole, at about three times its size in memory: a 2 GB one held the start
// for 90 s and took 6 GB.
constexpr qint64 mostSettingsBytes = qint64(1024) * 1024;

Language inWindow = Language::Portuguese;
std::optional<Language> inCommandLine;

std::string fromProgram(const char *context, const char *source)
{
    return program->translate(context, source).toStdString();
}

// The C locale's command line: English messages, the output's texts as their source.
std::string fromProgramInMessages(const char *context, const char *source)
{
    return wordingMessages() ? fromProgram(context, source) : std::string();
}

// Also into the application, when there is one, for tr() and Qt's dialogs.
std::unique_ptr<QTranslator> loaded(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(translator.get());
    return translator;
}

void unload()
{
    installTranslator(nullptr);
    for (std::unique_ptr<QTranslator> *translator : {&program, &qtTexts, &qtMissing}) {
        if (*translator && QCoreApplication::instance())
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
}

void useProgram(const QString &name, bool onlyMessages = false)
{
    program = loaded(name, QStringLiteral(":/translations"));
    if (program)
        installTranslator(onlyMessages ? &fromProgramInMessages : &fromProgram, onlyMessages);
}

constexpr const char *settingKey = "language";

} // namespace

std::optional<Language> preferred(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        const QString lower = name.toLower();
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

bool settingsReadable()
{
    static const bool readable = [] {
        // Where QSettings looks on Unix for an organization and an application both so named.
        for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
            for (const QString &file : {folder + u'/' + settingsName() + u'/' + settingsName() + QLatin1String(".conf"),
                                        folder + u'/' + settingsName() + QLatin1String(".conf")}) {
                const QFileInfo info(file);
                std::string message;
                if (info.exists() && !info.isFile())
                    message = language::arg(language::translate("Settings",
                                                                "%1 não é um arquivo comum: as configurações não são "
                                                                "lidas nem gravadas, e valem as de fábrica"),
                                            {file.toStdString()});
                else if (info.exists() && info.size() > mostSettingsBytes)
                    message = language::arg(
                        language::translate("Settings",
                                            "%1 tem %2 bytes, mais do que configurações ocupam: não são lidas nem "
                                            "gravadas, e valem as de fábrica"),
                        {file.toStdString(), std::to_string(info.size())});
                if (!message.empty()) {
                    std::fprintf(stderr, "usecasepoint: %s\n", message.c_str());
                    return false;
                }
            }
        }
        return true;
    }();
    return readable;
}

Choice savedChoice()
{
    if (!settingsReadable())
        return Choice::System;
    const QString saved = QSettings(settingsName(), settingsName()).value(QLatin1String(settingKey)).toString();
    if (saved == u"pt")
        return Choice::Portuguese;
    if (saved == u"en")
        return Choice::English;
    return Choice::System;
}

void saveChoice(Choice choice)
{
    if (!settingsReadable())
        return;
    QSettings settings(settingsName(), settingsName());
    switch (choice) {
    case Choice::Portuguese:
        settings.setValue(QLatin1String(settingKey), QStringLiteral("pt"));
        break;
    case Choice::English:
        settings.setValue(QLatin1String(settingKey), QStringLiteral("en"));
        break;
    case Choice::System:
        settings.remove(QLatin1String(settingKey));
        break;
    }
}

void useInWindow(Language language)
{
    unload();
    inWindow = language;
    if (language == Language::English)
        useProgram(QStringLiteral("usecasepoint_en")); // Qt's own texts are English already
    else { // falls back from pt_BR to pt by itself, and to English when Qt's are not installed
        qtTexts = loaded(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        qtMissing = loaded(QStringLiteral("usecasepoint-qt_pt_BR"), QStringLiteral(":/translations"));
    }
}

void useInCommandLine(std::optional<Language> language)
{
    unload();
    inCommandLine = language;
    if (language == Language::English)
        useProgram(QStringLiteral("usecasepoint_en"));
    else if (language == Language::Portuguese)
        useProgram(QStringLiteral("usecasepoint-cli_pt_BR"));
    else // the messages are English, as the command line's own are
        useProgram(QStringLiteral("usecasepoint_en"), true);
}

Language current()
{
    return inWindow;
}

std::optional<Language> commandLine()
{
    return inCommandLine;
}

} // namespace language
