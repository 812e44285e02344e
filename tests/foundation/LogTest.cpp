/*
 * Checks which messages the log lets through and how it words them, including class names, chained
 * exceptions and failed writes. The tests log something and then fetch the lines with TakeLog,
 * separately for each LogType; the first also listens to the callbacks and so sees the order
 * across types.
 */
#include "foundation/logging/LogExtensions.h"
#include "support/HostTest.h"

namespace Quorvane {
namespace {

using namespace testing;

// The virtual destructor makes the type polymorphic; without one, typeid on a Base pointer's
// target would give Base.
struct Base {
    virtual ~Base() = default;
};
template <class A, class B>
struct Holder : Base {
};

class LogTest : public HostTest {
protected:
    ~LogTest() override
    {
        // These settings belong to no object, so they would otherwise carry over into the next
        // test.
        Log::SetShowThisAndMoreGeneral(LogLevel::Info);
        Log::ForceDebugDisplayOfThisFacilities().clear();
    }
};

TEST_F(LogTest, TheThresholdDropsMessagesExceptForcedDebugOnes)
{
    QStringList reported;
    // This callback gets the bare text of debug messages and the one below gets finished lines, so
    // the forced message is reported twice.
    Log::Callback(LogLevel::Debug).Connect(this, [&](const QString&, const QString& text) { reported += text; });
    Log::NewLogCallback().Connect(this, [&](const QString& line) { reported += line; });

    LogDebug("Net", "dropped");
    Log::SetShowThisAndMoreGeneral(LogLevel::Error);
    Log::ForceDebugDisplayOfThisFacilities() += "Net";
    // Forcing a facility helps only its debug messages; a warning under the threshold is still
    // dropped.
    LogWarn("Net", "dropped");
    LogDebugFormat("Net", "{0} ms", 5);
    Utils::Assert(true);
    Utils::Assert(false);

    EXPECT_THAT(reported,
        ElementsAre("5 ms", "( <color=grey>Net</color> 5 ms )", "<color=grey>ASSERT</color> Assertion failed"));
    EXPECT_EQ(TakeLog(LogType::Log), reported.sliced(1, 1));
    EXPECT_EQ(TakeLog(LogType::Error), reported.sliced(2));
}

TEST_F(LogTest, AnObjectStandsForItsRunTimeClass)
{
    const std::unique_ptr<Base> caller = std::make_unique<Holder<int, QString>>();
    LogWarn(caller.get(), "hot", Color(1, 0, 0, 0.5f));
    // The template arguments are left off the class name, and alpha off the colour.
    EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre("<color=grey>Holder</color> <color=#FF0000>hot</color>"));
    // This Assert throws, while Utils::Assert above only logs.
    EXPECT_THAT([&] { Assert(caller.get(), false, "broken"); }, ThrowsMessage<Exception>(StrEq("Holder: broken")));
}

TEST_F(LogTest, AChainOfErrorsGivesALineEach)
{
    const auto inner = std::make_exception_ptr(std::range_error("disk"));
    LogError("Store", "Load failed", std::make_exception_ptr(IOException("read", inner)));
    // An empty exception pointer adds no line, hence two entries below for two calls.
    LogError("Store", std::exception_ptr());
    EXPECT_THAT(TakeLog(LogType::Error),
        ElementsAre("<color=grey>Store</color> Load failed - IOException: read\n<color=grey></color>",
            "<color=grey>Store</color> Inner Exception - range_error: disk\n<color=grey></color>"));
}

TEST_F(LogTest, AWriteThatRaisesAnythingIsLoggedAndTheCallerGoesOn)
{
    const std::function<void()> writes[] = {
        [] { throw IOException("The disk is full."); },
        [] { throw FormatException("The record cannot be written."); },
        [] { throw std::length_error("Too long."); },
    };
    // Failure is told by the result alone. The last of the three is a standard exception, so
    // catching only the host's own types would not do.
    for (const auto& write : writes)
        EXPECT_FALSE(TryOnDisk("Store", "Not stored", write));
    EXPECT_TRUE(TryOnDisk("Store", "Not stored", [] {}));
    EXPECT_EQ(TakeLog(LogType::Error).filter("Not stored").size(), 3);
}

}
}
