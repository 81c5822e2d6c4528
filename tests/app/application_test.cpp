/*
 * Checks that a setting outlives the application that saved it, and that a window size from the
 * command line is taken or refused as a whole.
 */
#include "app/application.h"
#include "app/options.h"
#include "engine/graphics/display.h"
#include "support/folders.h"

#include <gmock/gmock.h>

namespace {

TEST(Application, TheChosenQualityComesBackAtTheNextLaunch) {
    const TemporaryFolder folder;
    const Application::Settings settings{.saveFolder = folder.Path()};

    // This temporary is destroyed at the end of the statement, so the next Application can learn
    // of the choice through the save folder alone.
    Application(settings).GetRuntime().Get<Display>().SetQualityLevel(0);

    EXPECT_EQ(Application(settings).GetRuntime().Get<Display>().QualityLevel(), 0);
}

TEST(Options, ASizeIsTwoSensibleNumbers) {
    const auto parse = [](const char* size) { return ParseOptions(std::array{"porchlight", "--size", size}); };
    EXPECT_EQ(std::get<Options>(parse("800x600")).size, glm::ivec2(800, 600));

    testing::internal::CaptureStderr();
    for (const char* size : {"", "800", "800x", "x600", "0x0", "800x-600", "800x600x2", "99999999999x600", "big"}) {
        EXPECT_EQ(std::get<ExitStatus>(parse(size)), ExitStatus::BadCommandLine) << size;
    }
    testing::internal::GetCapturedStderr();
}

} // namespace
