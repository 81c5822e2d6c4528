#include "services/localisation.h"

#include "engine/core/files.h"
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

    Localisation& Launch() {
        runtime.emplace(RuntimeSettings{.assetFolder = assets.Path(), .saveFolder = saves.Path()});
        return runtime->Get<Localisation>();
    }

    LogRecorder log;
    TemporaryFolder assets;
    TemporaryFolder saves;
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
    for (const std::string_view broken : {R"({"Door": "Pue)", R"({"Door": 3})", "[]", ""}) {
        Write("es", broken);
        EXPECT_EQ(Launch().Translate("Door"), "Door") << broken;
    }
    EXPECT_EQ(log.Count(LogLevel::Error, "es.json"), 4);
}

} // namespace
