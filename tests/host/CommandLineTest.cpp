/*
 * Runs a small tool with one integer option on a table of argument lists and compares the exit
 * status, the output and the errors of each run.
 */
#include "host/app/CommandLine.h"

namespace Quorvane {
namespace {

using namespace testing;

TEST(CommandLineTest, AnswersHelpAndMistakesWithoutRunningTheProgram)
{
    struct Case {
        std::vector<const char*> words;
        int status;
        const char* output;
        const char* errors;
    };
    const Case cases[]{
        {{"tool", "--port", "7"}, 7, "", ""},
        {{"tool", "--help"}, 0, "Usage: tool .*--port N +The port.\n", ""},
        {{"tool", "--nonsense"}, 2, "", "tool: [^\n]*nonsense[^\n]*\n"},
        {{"tool", "--port"}, 2, "", "tool: [^\n]*port[^\n]*\n"},
        {{"tool", "--port", "10"}, 2, "", "tool: --port needs [^\n]*'10'[^\n]*\n"},
        {{"tool", "stray"}, 2, "", "tool: [^\n]*stray[^\n]*\n"},
    };
    for (const auto& [words, status, output, errors] : cases) {
        SCOPED_TRACE(words.back());
        CommandLine options("tool", "Does things.");
        options.AddOption("port", "N", "The port.");
        // The port becomes the exit status, so 7 proves that the body ran with the value read. 10
        // is outside 0 to 9 and must end in status 2 instead.
        const auto body = [&] { return options.Integer("port", 0, 9).value(); };
        internal::CaptureStdout();
        internal::CaptureStderr();
        EXPECT_EQ(options.Run(static_cast<int>(words.size()), words.data(), body), status);
        // The pattern must match the whole output, so an empty one demands silence.
        EXPECT_THAT(internal::GetCapturedStdout(), MatchesRegex(output));
        EXPECT_THAT(internal::GetCapturedStderr(), MatchesRegex(errors));
    }
}

}
}
