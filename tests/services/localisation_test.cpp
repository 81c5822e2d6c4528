/*
 * Writes small language files to a temporary asset folder and starts whole runtimes on them, to
 * see which text comes out and what is logged. The asset and save folders stay the same from one
 * launch to the next within a test, so a language chosen in one runtime is there for the following
 * one to find.
 */
#include "services/localisation.h"

#include "engine/core/files.h"
#include "engine/ui/interface.h"
#include "support/scene_test.h"

namespace {

class Languages : public testing::Test {
protected:
    Languages() {
        std::filesystem::create_directory(assets.Path() / "language");
        Write("en", R"({"LanguageName": "English", "Door": "Door", "Key": "A key"})");
        Write("es", R"({"LanguageName": "Español", "Door": "Puerta"})");
    }

    void Write(const std::string& code, std::string_view contents) const {
        ASSERT_FALSE(ReplaceFile(assets.Path() / "language" / (code + ".json"), contents));
    }

    // `emplace` destroys the previous runtime before it builds the next, so a reference from an
    // earlier launch must not be used after this call.
    Localisation& Launch() {
        runtime.emplace(RuntimeSettings{.assetFolder = assets.Path(), .saveFolder = saves.Path()});
        return runtime->Get<Localisation>();
    }

    LogRecorder log;
    TemporaryFolder assets;
    TemporaryFolder saves;
    // Declared last and so destroyed first, while its folders and the log recorder still exist.
    std::optional<Runtime> runtime;
};

TEST_F(Languages, TheChoiceHoldsAtTheNextLaunchAndFallsBackToEnglishThenToTheTerm) {
    Launch().SetCurrentLanguage("Español");

    const Localisation& localisation = Launch();

    EXPECT_EQ(localisation.Translate("Door"), "Puerta");
    EXPECT_EQ(localisation.Translate("Key"), "A key");
    EXPECT_EQ(localisation.Translate("Shed"), "Shed");
}

TEST_F(Languages, ABrokenFileIsNamedAndEnglishIsUsed) {
    Launch().SetCurrentLanguage("es");
    // Cut off, a number in place of a text, a list in place of an object, and an empty file: one
    // error for each launch.
    for (const std::string_view broken : {R"({"Door": "Pue)", R"({"Door": 3})", "[]", ""}) {
        Write("es", broken);
        EXPECT_EQ(Launch().Translate("Door"), "Door") << broken;
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "es.json"), 4);
}

TEST_F(Languages, ALanguageReadFromTheRightMirrorsEveryScreenFromTheFirstFrame) {
    Write("ar", R"({"LanguageName": "العربية", "TextDirection": "RightToLeft"})");
    Launch().SetCurrentLanguage("ar");
    EXPECT_TRUE(runtime->Get<Interface>().IsMirrored());

    Localisation& localisation = Launch();
    EXPECT_TRUE(runtime->Get<Interface>().IsMirrored());
    localisation.SetCurrentLanguage("es");
    EXPECT_FALSE(runtime->Get<Interface>().IsMirrored());
}

TEST_F(Languages, FieldsAreFilledInAndBrokenOnesFallBackToEnglishThenToTheGivenText) {
    Write("en", R"({"Card": "NIGHT {night}"})");
    Write("es", R"({"Card": "NOCHE {night:02}", "Clock": "{hora}"})");
    Localisation& localisation = Launch();
    localisation.SetCurrentLanguage("es");

    EXPECT_EQ(localisation.TranslateWith("Card", "", fmt::arg("night", 7)), "NOCHE 07");
    // `{hora}` matches no argument and English has no "Clock" any more, which leaves the given
    // text.
    EXPECT_EQ(localisation.TranslateWith("Clock", "{hour}:00", fmt::arg("hour", 12)), "12:00");
    // The new text is picked up by the launch below, which also finds Spanish still chosen.
    Write("es", R"({"Card": "NOCHE {noche}"})");
    EXPECT_EQ(Launch().TranslateWith("Card", "", fmt::arg("night", 7)), "NIGHT 7");
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Card\" of es"), 1);
}

} // namespace
