#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>

// The language of every host text, chosen once from the user's locale:
// 4 Chinese, 9 English. The instruments' own language is separate.
inline constexpr std::uint16_t kAppLanguageChinese = 4;
inline constexpr std::uint16_t kAppLanguageEnglish = 9;

std::uint16_t AppLanguageFor(const QLocale& locale);

std::uint16_t AppLanguage();
void SetAppLanguage(std::uint16_t language);

// The English text when the host speaks English, the Chinese one otherwise.
QString HostText(const char* english, const char* chinese);
