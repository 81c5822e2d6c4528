#pragma once

#include "engine/core/event.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

class Runtime;

/// The game's words in the player's language: `data/language/<code>.json`, each one flat object from term to text.
/// A file names its own language under the term "LanguageName", and a language that is read from the right says so
/// under "TextDirection": "RightToLeft", which lays every screen out from the right. The choice is remembered in the
/// store.
///
/// A broken file is an error that names it, and its language is not offered.
class Localisation {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    struct Language {
        /// The file's name without its ending.
        std::string code;
        /// In the language itself.
        std::string name;
        Table texts;
        bool readsRightToLeft = false;
    };

    /// The current language has changed.
    Event<> changed;

    explicit Localisation(Runtime& owner);

    /// The term's text in the current language, else in English, else the term itself.
    std::string Translate(std::string_view term) const;
    /// The same, with its fields filled in as fmt fills them: `"NIGHT {night:02}"` takes `fmt::arg("night", 7)`. When
    /// the language's fields are broken the English text is used, and without that `fallback`.
    template <class... Args>
    std::string TranslateWith(std::string_view term, std::string_view fallback, const Args&... args) const {
        return Fill(term, fallback, fmt::make_format_args(args...));
    }

    /// English first, then by code. Never empty.
    const std::vector<Language>& Languages() const { return languages; }
    const Language& CurrentLanguage() const { return languages[current]; }
    /// By its name or its code. An unknown language changes nothing.
    void SetCurrentLanguage(std::string_view language);

private:
    std::size_t IndexOf(std::string_view language) const;
    std::string Fill(std::string_view term, std::string_view fallback, fmt::format_args args) const;
    void LayScreensOut() const;

    Runtime& runtime;
    std::vector<Language> languages;
    std::size_t current = 0;
};
