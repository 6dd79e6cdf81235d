// The runner's dump is JSON that any reader can take apart: names and texts come back exactly,
// whatever characters they hold.

#include <gtest/gtest.h>

#include "game_harness.h"
#include "scenario_support.h"

namespace {

// Shows one picture and one text under the names a test gives.
class Labels : public engine::Scene {
  public:
    // The picture is added before the text, and the tests rely on that order: objects[0] in a dump
    // is the picture and objects[1] the text.
    Labels(engine::Engine& e, const std::string& file, const std::string& words)
        : engine::Scene(e) {
        image(file, 10, 20);
        text(words, {}, 30, 40);
    }
};

TEST(RunnerDump, NamesAndTextsComeBackExactly) {
    struct Case {
        const char* what;
        std::string file;
        std::string words;
    };
    const Case cases[] = {
        {"a quote", "say \"cheese\".png", "\"Who took the eggs?\""},
        {"a backslash", "odd\\name.png", "a \\ b \\\\ c"},
        {"a quote after a backslash", "trick\\\".png", "\\\"\\"},
        {"control characters", "tab\tname.png", "two\nlines\r\x01"},
        {"letters beyond ASCII", "kura_\xc5\xbc\xc3\xb3\xc5\x82ta.png",
         "\xe2\x80\x9eJajko\xe2\x80\x9d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::GameHarness game;
        game.addScene("labels", [&c](engine::Engine& e) {
            return std::unique_ptr<engine::Scene>(new Labels(e, c.file, c.words));
        });
        ::testing::internal::CaptureStderr();  // the made-up picture is missing
        game.startAt("labels");
        ::testing::internal::GetCapturedStderr();
        const std::string path = game.folder() + "/state.json";
        ASSERT_TRUE(game.session().dump(path));
        const auto d = testing_support::readScenarioDump(path);
        // Stops the test here on a wrong count, since the lines below index both objects.
        ASSERT_EQ(d.objects.size(), 2u);
        EXPECT_EQ(d.objects[0].file, c.file);
        EXPECT_EQ(d.objects[0].x, 10);
        EXPECT_EQ(d.objects[1].text, c.words);
        EXPECT_EQ(d.objects[1].y, 40);
        EXPECT_EQ(d.scene, "labels");
    }
}

TEST(RunnerDump, BrokenUtf8IsReplacedAndTheDumpStaysReadable) {
    testing_support::GameHarness game;
    game.addScene("labels", [](engine::Engine& e) {
        // The byte 0xff never occurs in UTF-8, and e2 80 is a three-byte character missing its
        // last byte.
        return std::unique_ptr<engine::Scene>(new Labels(e, "bad\xff.png", "cut \xe2\x80"));
    });
    ::testing::internal::CaptureStderr();
    game.startAt("labels");
    ::testing::internal::GetCapturedStderr();
    const auto d = testing_support::readDumpText(game.session().dumpJson(), "the dump");
    ASSERT_EQ(d.objects.size(), 2u);
    // The bytes ef bf bd are U+FFFD, the replacement character, here one for the one bad byte.
    EXPECT_EQ(d.objects[0].file, "bad\xef\xbf\xbd.png");
    // Only the start is compared, so the test does not fix how many replacement characters the cut
    // sequence becomes.
    EXPECT_EQ(d.objects[1].text.rfind("cut ", 0), 0u);
}

}  // namespace
