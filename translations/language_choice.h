#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Which of the program's languages a user reads, decided the same way for the window and for the
// command line, without Qt.

// The languages the environment asks for, best first, each a bare locale name (pt_PT of
// pt_PT.UTF-8): the list in LANGUAGE, else LC_ALL, LC_MESSAGES or LANG.
std::vector<std::string> PreferredLanguages();

// Of the languages offered (named as velmora_<language>.ts names them: de, pt_BR), the one for
// the first preferred language that has one: the language as named (pt_BR), else by its language
// alone (de of de_AT), else the form of it spoken in another country (pt_BR for pt_PT, zh_CN for
// zh_TW). Empty for English, the texts as written: asked for by name (en, C), or when nothing
// offered is near any language preferred.
std::string ChooseLanguage(
    const std::vector<std::string>& preferred, std::span<const std::string_view> offered);
