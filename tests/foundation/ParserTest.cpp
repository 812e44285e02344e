/*
 * Tests the parser, which finds a function by the wanted type and reads text with it. TryParse
 * answers a refused text with an empty optional or false, while Parse throws or gives a default,
 * depending on the type. ExpectParses runs tables of texts and results for most types. The last
 * two tests deal with types lacking a function and with registration, which goes through static
 * calls and so has to be undone by hand.
 */
#include "foundation/parsing/Parser.h"

#include "host/core/Exception.h"
#include "host/values/Color.h"
#include "host/values/Vector.h"
#include "support/HostTest.h"

namespace Quorvane {
namespace {

using ParserTest = HostTest;
using testing::ElementsAre;
using testing::IsEmpty;

VELTARO_ENUM(Fruit, Apple, Pear, Plum)
VELTARO_ENUM(Access, Read = 1, Write = 2, Run = 4)

Access operator|(Access a, Access b)
{
    // Read and Run give 1 | 4 = 5, which no single enumerator has.
    return static_cast<Access>(static_cast<int>(a) | static_cast<int>(b));
}

// Comparing optionals also compares whether they are empty, so {} in a table means that the text
// must be refused.
template <class T>
void ExpectParses(std::initializer_list<std::pair<const char*, std::optional<T>>> cases)
{
    for (const auto& [text, value] : cases)
        EXPECT_EQ(Parser::TryParse<T>(text), value) << text;
}

TEST_F(ParserTest, ReadsTheBasicTypes)
{
    // Wahr and falsch are German for true and false. A leading space is refused here, though the
    // float cases accept one.
    ExpectParses<bool>(
        {{"YES", true}, {"On", true}, {"Wahr", true}, {"0", false}, {"falsch", false}, {" yes", {}}, {"2", {}}});
    // A comma counts as the decimal point.
    ExpectParses<float>({{"1,5", 1.5f}, {" -2e1 ", -20.f}, {"abc", {}}});
    ExpectParses<quint8>({{"255", 255}, {"256", {}}, {"-1", {}}});
    // The second number is one more than the type can hold; it must be refused, not wrapped.
    ExpectParses<qint64>({{"638000000000000000", 638000000000000000}, {"9223372036854775808", {}}});
    EXPECT_EQ(Parser::Parse<int>("12"), 12);
    EXPECT_THROW(Parser::Parse<int>("x"), FormatException);
    // A failed float raises another exception type than a failed int, and neither leaves an error
    // in the log.
    EXPECT_THAT([] { Parser::Parse<float>("abc"); },
        testing::ThrowsMessage<ArgumentException>(testing::StrEq("the given string couldn't be parsed to float")));
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

TEST_F(ParserTest, ReadsEnumerationsByNameOrNumber)
{
    // Surrounding spaces are ignored but case is not, and a list of names is refused for this
    // enumeration.
    ExpectParses<Fruit>({{" Pear ", Fruit::Pear}, {"2", Fruit::Plum}, {"pear", {}}, {"", {}}, {"Pear|Plum", {}}});
    const Access both = Access::Read | Access::Run;
    // Names and numbers may be mixed, with a bar or comma between them and a comma at the end: 1 |
    // 4 = 5. One unknown name spoils the whole text.
    ExpectParses<Access>({{"Read|Run", both}, {"Read, 4,", both}, {"Read|Fly", {}}, {"", {}}});
    // An unknown name does not throw here but gives Apple, the value 0.
    EXPECT_EQ(Parser::Parse<Fruit>("Kiwi"), Fruit::Apple);
    EXPECT_EQ(std::any_cast<int>(Parser::Parse(ValueType::Of<Fruit>(), "Plum")), 2);
    // For a type that is no enumeration the answer is -1.
    EXPECT_EQ(Parser::ParseEnum(ValueType::Of<float>(), "1"), -1);
}

TEST_F(ParserTest, ReadsColoursAndGivesMagentaForTheRest)
{
    // Hex 80 is 128, about 0.502 as alpha. Numbers in RGB are taken as they stand, so 255 stays
    // 255, and a fifth part is ignored.
    ExpectParses<Color>({{"#FF0000", Color(1, 0, 0)}, {"#00ff0080", Color(0, 1, 0, 128 * 0.003921569f)},
        {"RGBA(0.5, 0.5, 0.5, 0.25, junk)", Color(0.5, 0.5, 0.5, 0.25)}, {"RGB(255,0,0)", Color(255, 0, 0)}});
    for (const char* text : {"#FF00", "#GG0000", "rgb(1,0,0)", "RGB(1,0)", "RGB(1,x,0)", ""}) {
        // Magenta is written even though the call fails, so a caller's earlier colour is lost.
        Color color;
        EXPECT_FALSE(Parser::TryParse(text, color)) << text;
        EXPECT_EQ(color, Color::Magenta());
    }
}

TEST_F(ParserTest, ReadsVectorsWithExactlyTheirComponents)
{
    const Vector3 vector{1, 2, 3};
    // Commas, semicolons, spaces and tabs all separate. A leading type name must be the right one,
    // and too few or too many numbers are refused.
    ExpectParses<Vector3>({{"Vector3(1, 2, 3)", vector}, {"(1;2;3)", vector}, {"{1 2\t3}", vector},
        {"Vector3(1, 2)", {}}, {"1 2 3 4", {}}, {"Vector2(1, 2, 3)", {}}});
    ExpectParses<Vector2>({{"Vector2(1.5, -2)", Vector2(1.5, -2)}});
    ExpectParses<Vector4>({{"Vector4(1,2,3,4)", Vector4{1, 2, 3, 4}}});
    ExpectParses<Rect>({{"Rect(1,2,3,4)", Rect{{1, 2}, {3, 4}}}});
}

TEST_F(ParserTest, SaysWhenATypeLacksAFunction)
{
    const QString noParseMethod =
        R"(Parser: Type "Quorvane::Color" has no parse method registered. default value will be returned.)";
    // Color has only a try function, so each Parse logs the missing one, even when it succeeds as
    // here. White then fails in the try function as well and adds a third message.
    EXPECT_EQ(Parser::Parse<Color>("#FFFFFF"), Color::White());
    EXPECT_EQ(Parser::Parse<Color>("white"), Color());
    EXPECT_EQ(Parser::TryParse<double>("1"), std::nullopt);
    EXPECT_FALSE(Parser::Parse(ValueType::Of<double>(), "1").has_value());
    EXPECT_THAT(TakeLog(LogType::Error),
        ElementsAre(noParseMethod, noParseMethod,
            "Parser: No Parse method and try parse failed for type: Quorvane::Color with value: white",
            R"(Parser: Type "double" has no tryParseMethod registered. Default value will be used.)",
            "Parser: No Parse Method registered for type: double"));
}

TEST_F(ParserTest, KeepsTheFirstFunctionOfAType)
{
    Parser::RegisterParseMethod<short>([](const QString&) { return 1; });
    // The second function is dropped with a warning and the first stays, which is why the next
    // line gives 1.
    Parser::RegisterParseMethod<short>([](const QString&) { return 2; });
    EXPECT_EQ(Parser::Parse<short>("x"), 1);
    EXPECT_THAT(Parser::GetAllRegisteredParseTypes(), testing::Contains(std::type_index(typeid(short))));
    EXPECT_THROW(
        Parser::RegisterTryParseMethod<short>([](const QString&, short&) { return true; }, true), ArgumentException);

    Parser::UnregisterTryParseMethod<short>();
    Parser::UnregisterParseMethod<short>();
    // Nothing is left to remove, so this only warns. Parse then gives 0 instead of throwing.
    Parser::UnregisterParseMethod<short>();
    EXPECT_EQ(Parser::Parse<short>("x"), 0);
    EXPECT_THAT(TakeLog(LogType::Warning),
        ElementsAre("Parser: Trying to add a parse method for tables. There already is a parse method for type "
                    R"("short". only one parseMethod per type allowed)",
            R"(Parser: tried to unregister parseMethod of type "short". This type was not registered.)"));
}

}
}
