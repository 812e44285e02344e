/*
 * Appends each stored answer to a file as a line of JSON. The constructor opens the file before it
 * connects to AnswerStored, so no answer meets a closed file; after that, each signal builds and
 * writes its line within the handler.
 */
#include "devtools/robot/Journal.h"

#include "exercise/run/queue/AnswerStepObserver.h"
#include "host/core/Exception.h"
#include "host/values/Format.h"

namespace Quorvane::Veltaro {
namespace {

// The record's class name selects the path, and `at` throws std::out_of_range for a name that is
// not listed, so a new kind of answer needs an entry. Only the summary path uses the session:
// session 7 gives "/api/v1/Sessions/7/summary".
QString PathOf(const PendingAnswer& answer)
{
    static const std::map<QString, QString> paths{
        {"SaveSessionSummaryRequest", "Sessions/{0}/summary"},
        {"SaveQuestionAnswerCommandString", "answers/questions/text"},
        {"SaveQuestionAnswerCommandSingle", "answers/questions/number"},
        {"SaveQuestionAnswerCommandDateTimeOffset", "answers/questions/date-time"},
        {"SaveQuestionAnswerCommandTimeSpan", "answers/questions/time"},
        {"SaveQuestionAnswerCommandIEnumerableAnswerChoice", "answers/questions/multiple-choice"},
        {"SaveRepeatedLearningAnswerRequest", "answers/paradigms/repeated-learning"},
        {"SaveFaceNameAnswerRequest", "answers/paradigms/face-name"},
        {"SaveLearningFadeAnswerRequest", "answers/paradigms/fade/learning"},
        {"SaveRetrievalFadeAnswerRequest", "answers/paradigms/fade/retrieval"},
        {"SavePatternCompletionAnswerRequest", "answers/paradigms/pattern-completion"},
        {"SavePatternSeparationAnswerRequest", "answers/paradigms/pattern-separation"},
        {"SaveDigitSymbolLearningAnswerRequest", "answers/paradigms/digit-symbol/learning"},
        {"SaveDigitSymbolRetrievalAnswerRequest", "answers/paradigms/digit-symbol/retrieval"},
        {"VisionTestSummaryRequest", "answers/paradigms/vision-test/summary"},
    };
    return "/api/v1/" + Format(paths.at(answer.record->ClassName()), answer.sessionId);
}

}

Journal::Journal(const QString& path)
    : _file(path)
{
    // Unbuffered, so that no finished line is lost in the process's memory when it is killed.
    if (!_file.open(QIODevice::Append | QIODevice::Unbuffered))
        throw IOException("The journal cannot be written: " + _file.errorString());
    AnswerStepObserver::Instance().AnswerStored.Connect(this, [this](const PendingAnswer& answer) {
        // The body goes in unquoted, so it must be JSON itself, without line breaks.
        const QByteArray line =
            R"({"path":")" + PathOf(answer).toUtf8() + R"(","body":)" + answer.record->Body() + "}\n";
        if (_file.write(line) != line.size())
            throw IOException("The journal cannot be written: " + _file.errorString());
    });
}

}
