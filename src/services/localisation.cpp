/*
 * Loads the languages once, at construction, and answers lookups from memory through the index
 * `current`. English sits at index 0, and the fallbacks in `Translate`, `Fill` and the constructor
 * rely on that place. A change of language is stored, then applied to the screen layout, and only
 * then announced through `changed`.
 */
#include "services/localisation.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "engine/ui/interface.h"
#include "services/store.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::string_view English = "en";
constexpr std::string_view NameTerm = "LanguageName";
constexpr std::string_view DirectionTerm = "TextDirection";
constexpr std::string_view RightToLeft = "RightToLeft";
constexpr std::string_view LanguageKey = "Language";

std::optional<Localisation::Language> ReadLanguage(const std::filesystem::path& file) {
    try {
        // A missing file reads as empty text, which does not parse, so it is reported like a
        // broken one. A value that is not a string makes `get` throw, which rejects the whole
        // file.
        auto texts = nlohmann::json::parse(ReadFile(file).value_or("")).get<Localisation::Table>();
        const auto name = texts.find(NameTerm);
        const auto direction = texts.find(DirectionTerm);
        const std::string code = file.stem().string();
        const bool readsRightToLeft = direction != texts.end() && direction->second == RightToLeft;
        // Braces evaluate from left to right, so the name is copied out of `texts` before the
        // table is moved away. Moving `texts` any earlier would break that.
        return Localisation::Language{code, name == texts.end() ? code : name->second, std::move(texts),
                                      readsRightToLeft};
    } catch (const nlohmann::json::exception& failure) {
        Log::Error("[Localisation] {} is broken: {}", file.string(), failure.what());
        return {};
    }
}

std::vector<Localisation::Language> ReadLanguages(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code missingFolder;
    // With the error code a missing folder gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missingFolder)) {
        if (entry.path().extension() == ".json" && entry.path().stem() != English) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting gives the same list on each start.
    std::ranges::sort(files);

    // Without its file English is still there: most terms are their own English text.
    std::vector languages{ReadLanguage(folder / fmt::format("{}.json", English))
                              .value_or(Localisation::Language{std::string(English), "English"})};
    for (const std::filesystem::path& file : files) {
        if (auto language = ReadLanguage(file)) {
            languages.push_back(std::move(*language));
        }
    }
    return languages;
}

} // namespace

Localisation::Localisation(Runtime& owner)
    : runtime(owner), languages(ReadLanguages(owner.Settings().assetFolder / "language")) {
    // `IndexOf` answers with the list's size for an unknown language: with three languages that is
    // 3, which becomes 0, English. This also covers a remembered language whose file is gone or
    // broken.
    const std::size_t remembered = IndexOf(runtime.Get<Store>().GetString(LanguageKey));
    current = remembered < languages.size() ? remembered : 0;
    LayScreensOut();
}

std::string Localisation::Translate(std::string_view term) const {
    for (const Language* language : {&CurrentLanguage(), &languages.front()}) {
        const auto found = language->texts.find(term);
        // An empty text counts as untranslated, so the search moves on to English.
        if (found != language->texts.end() && !found->second.empty()) {
            return found->second;
        }
    }
    return std::string(term);
}

std::string Localisation::Fill(std::string_view term, std::string_view fallback, fmt::format_args args) const {
    for (const Language* language : {&CurrentLanguage(), &languages.front()}) {
        const auto found = language->texts.find(term);
        if (found != language->texts.end() && !found->second.empty()) {
            try {
                // Fields that do not match the arguments throw. If a translation says `{nacht:02}`
                // where the argument is `night`, it is logged and the English `NIGHT {night:02}`
                // gives "NIGHT 07" for 7.
                return fmt::vformat(found->second, args);
            } catch (const fmt::format_error& failure) {
                Log::Warning("[Localisation] \"{}\" of {} is broken: {}", term, language->code, failure.what());
            }
        }
    }
    // Outside the `try`, so the caller's `fallback` must suit its arguments: a format error here
    // reaches the caller.
    return fmt::vformat(fallback, args);
}

void Localisation::SetCurrentLanguage(std::string_view language) {
    const std::size_t wanted = IndexOf(language);
    // Choosing the current language again neither saves nor raises `changed`.
    if (wanted == languages.size() || wanted == current) {
        return;
    }
    current = wanted;
    auto& store = runtime.Get<Store>();
    // The argument may be a name, but the code is what gets stored.
    store.SetString(LanguageKey, CurrentLanguage().code);
    store.Save();
    // Before `changed`, so that listeners refresh with the new direction already set.
    LayScreensOut();
    changed.Raise();
}

void Localisation::LayScreensOut() const {
    runtime.Get<Interface>().SetIsMirrored(CurrentLanguage().readsRightToLeft);
}

/// The number of languages when there is no such one.
std::size_t Localisation::IndexOf(std::string_view language) const {
    const auto isIt = [=](const Language& candidate) {
        return candidate.name == language || candidate.code == language;
    };
    // The first match in list order wins if a name or code occurs twice.
    return static_cast<std::size_t>(std::ranges::find_if(languages, isIt) - languages.begin());
}
