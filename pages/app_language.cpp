/*
 * Keeps the host language in one atomic number, English until set, and picks from each text pair
 * by it.
 */
#include "pages/app_language.h"

#include <atomic>

namespace {
// Relaxed access is enough, as no other data is published through it.
std::atomic<std::uint16_t> app_language{kAppLanguageEnglish};
}  // namespace

std::uint16_t AppLanguageFor(const QLocale& locale) {
  return locale.language() == QLocale::Chinese ? kAppLanguageChinese : kAppLanguageEnglish;
}

std::uint16_t AppLanguage() { return app_language.load(std::memory_order_relaxed); }

void SetAppLanguage(std::uint16_t language) { app_language.store(language, std::memory_order_relaxed); }

QString HostText(const char* english, const char* chinese) {
  return QString::fromUtf8(AppLanguage() == kAppLanguageEnglish ? english : chinese);
}
