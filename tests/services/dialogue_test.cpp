/*
 * Runs conversations in a live scene and compares the messages that both partners receive, in
 * order, with the expected text. The fixture starts the small script below between two new
 * objects, each with a listener that appends to a string of the fixture; the tests then advance
 * it, cancel it or take a partner away. Broken scripts are checked through the log, and the last
 * test reads the conversations that ship with the game.
 */
#include "services/dialogue.h"
#include "services/localisation.h"
#include "support/scene_test.h"

namespace {

constexpr std::string_view Script = R"({
    "speakers": {"ada": {"en": "Ada"}},
    "conversations": {
        "Hello": [{"speaker": "ada", "en": "Hello.", "es": "Hola."}, {"speaker": "ada", "en": "Goodbye."}]
    }
})";

/// Writes down what its object is told, somewhere that outlives it.
class Ear final : public Component {
public:
    explicit Ear(std::string& notes) : heard(notes) {
        Listen(Message::OnConversationStart, &Ear::Start);
        Listen(Message::OnConversationEnd, &Ear::End);
        Listen(Message::OnConversationCancelled, &Ear::Cancel);
    }

private:
    void Start(GameObject* other) { heard += "start with " + other->name; }
    void End() { heard += ", end"; }
    void Cancel() { heard += ", cancel"; }

    std::string& heard;
};

class Conversation : public SceneTest {
protected:
    // Starts afresh each time, with empty notes and new objects, so that a test can call it in a
    // loop.
    bool Begin() {
        adaHeard.clear();
        bobHeard.clear();
        ada = scene.Create("Ada");
        bob = scene.Create("Bob");
        ada->Add<Ear>(adaHeard);
        bob->Add<Ear>(bobHeard);
        return dialogue.StartConversation("Hello", ada, bob);
    }

    Dialogue& dialogue = runtime.Provide<Dialogue>(runtime, ParseConversations(Script));
    std::string adaHeard;
    std::string bobHeard;
    Ref<GameObject> ada;
    Ref<GameObject> bob;
};

TEST_F(Conversation, RunsLineByLineInThePlayersLanguageButNotWhileTimeStandsStill) {
    runtime.Get<Localisation>().SetCurrentLanguage("es");
    ASSERT_TRUE(Begin());
    // Refused while one is running. Had it gone through, the notes compared at the end would hold
    // a second start.
    EXPECT_FALSE(dialogue.StartConversation("Hello", bob, ada));

    clock.SetTimeScale(0);
    dialogue.Advance();
    EXPECT_EQ(dialogue.Text(), "Hola.");

    clock.SetTimeScale(1);
    dialogue.Advance();
    // This line has no Spanish text in the script, so the English one is shown.
    EXPECT_EQ(dialogue.Text(), "Goodbye.");

    dialogue.Advance();
    // The conversation has ended by now, so a partner who leaves must not add a cancel to the
    // notes.
    ada->SetActive(false);
    EXPECT_FALSE(dialogue.IsConversationActive());
    EXPECT_EQ(adaHeard, "start with Bob, end");
    EXPECT_EQ(bobHeard, "start with Ada, end");
}

TEST_F(Conversation, BothSidesHearOneCancelHoweverItIsBrokenOff) {
    // The lambdas look up `ada` and `bob` when they are called, and so act on the objects that
    // `Begin` made in that round.
    for (const auto& breakOff : std::vector<std::function<void()>>{
             [&] { dialogue.Cancel(); },
             [&] { ada->SetActive(false); },
             [&] { bob->Destroy(); },
             [&] { ada->Destroy(), bob->Destroy(); },
         }) {
        ASSERT_TRUE(Begin());

        breakOff();
        // A second cancel sent during this frame would show up in the notes too.
        Step();

        EXPECT_FALSE(dialogue.IsConversationActive());
        EXPECT_EQ(adaHeard, "start with Bob, cancel");
        EXPECT_EQ(bobHeard, "start with Ada, cancel");
    }
}

TEST_F(Conversation, AnUnknownTitleIsAWarningAndABrokenOneAnErrorThatNamesIt) {
    EXPECT_FALSE(dialogue.StartConversation("Farewell", nullptr, nullptr));
    EXPECT_EQ(log.Count(LogLevel::Warning, "Farewell"), 1);

    // An unlisted speaker, a line without English and a list without lines each cost only their
    // own conversation: "Sound" is still read.
    const Conversations read = ParseConversations(R"({"speakers": {"ada": {"en": "Ada"}}, "conversations": {
        "Sound": [{"speaker": "ada", "en": "Hello."}],
        "Stranger": [{"speaker": "eve", "en": "Hello."}],
        "Untranslated": [{"speaker": "ada", "es": "Hola."}],
        "Silent": []}})");

    EXPECT_THAT(read, testing::ElementsAre(testing::Key("Sound")));
    for (const std::string_view title : {"Stranger", "Untranslated", "Silent"}) {
        EXPECT_EQ(log.Count(LogLevel::Error, title), 1);
    }
    EXPECT_TRUE(ParseConversations("{").empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "file is broken"), 1);
}

TEST_F(Conversation, EveryLineOfTheGameIsInEveryLanguage) {
    const Dialogue shipped(runtime);
    // On an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(shipped.All().empty());
    for (const auto& [title, lines] : shipped.All()) {
        for (const DialogueLine& line : lines) {
            for (const Localisation::Language& language : runtime.Get<Localisation>().Languages()) {
                EXPECT_TRUE(line.speaker.contains(language.code) && line.text.contains(language.code))
                    << title << " in " << language.code;
            }
        }
    }
}

} // namespace
