/*
 * Keeps the chosen language and the installed translator in two function-local statics, which
 * SetUiLanguage replaces. UiLocale and UiNames are derived from the stored language, so they
 * follow it even when no translation file was found.
 */
#include "platform/UiLanguage.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

#include "platform/Application.h"

namespace {

TLanguage& Current() {
    static TLanguage language = TLanguage::Traditional;
    return language;
}

std::unique_ptr<QTranslator>& Installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The installed files first, so that a package's translations are the ones
// it ships; the embedded copy keeps a program run from its build tree whole.
bool Load(QTranslator& Translator, const QString& Name) {
    // For a program in /usr/bin this is /usr/share/yuelin/translations.
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/yuelin/translations");
    return Translator.load(Name, installed) || Translator.load(Name, QStringLiteral(":/i18n"));
}

}  // namespace

QString TranslationName(TLanguage Language) {
    switch (Language) {
    case TLanguage::Simplified: return QStringLiteral("yuelin_zh_CN");
    case TLanguage::English: return QStringLiteral("yuelin_en");
    case TLanguage::Traditional: break;
    }
    return {};
}

TLanguage UiLanguage() { return Current(); }

void SetUiLanguage(TLanguage Language) {
    // The old translator goes first, whatever the new language is, so a switch to Traditional ends
    // with none installed. It is taken off the application before it is destroyed, as the
    // application holds a plain pointer to it.
    if (Installed()) {
        QCoreApplication::removeTranslator(Installed().get());
        Installed().reset();
    }
    Current() = Language;
    // UiLocale reads Current(), so the language has to be stored before this call.
    QLocale::setDefault(UiLocale());
    InstallFontSubstitutions(Language);
    const QString name = TranslationName(Language);
    if (name.isEmpty()) return;
    auto translator = std::make_unique<QTranslator>();
    // Without its file the window still speaks, in the source language.
    if (!Load(*translator, name)) {
        qWarning("no translation %s", qPrintable(name));
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    // Takes ownership, keeping the translator alive until the next change of language. One that
    // failed to load never gets here and is destroyed on return.
    Installed() = std::move(translator);
}

QLocale UiLocale() { return LocaleOf(Current()); }

QLocale LocaleOf(TLanguage Language) {
    switch (Language) {
    case TLanguage::Simplified: return QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
    case TLanguage::English: return QLocale(QLocale::English, QLocale::World);
    case TLanguage::Traditional: break;
    }
    return QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan);
}

const TNames& UiNames() { return NamesOf(Current()); }
