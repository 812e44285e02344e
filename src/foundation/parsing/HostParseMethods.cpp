/*
 * Turns text into colours, rectangles and vectors, and registers these functions with the parser.
 * Apart from hexadecimal colours, the text is split into parts, the parts used must all parse as
 * numbers, and their count then decides success. A failure leaves magenta for colours and a
 * default value for the rest.
 */
#include "foundation/parsing/HostParseMethods.h"

#include "foundation/parsing/ParseMethods.h"
#include "foundation/parsing/Parser.h"

#include <QRegularExpression>

namespace Quorvane::Utilities::HostParseMethods {
namespace {

using ParseMethods::DefaultFalse;
using ParseMethods::GetMultiComponentData;

/// Empty unless every part is a number.
QList<float> ToNumbers(const QStringList& parts)
{
    QList<float> numbers;
    for (const QString& part : parts) {
        const auto number = ParseFloat(part);
        // One bad part discards all numbers, so callers see a wrong count and not a shifted list.
        if (!number)
            return {};
        numbers += *number;
    }
    return numbers;
}

QList<float> ReadChannels(const QString& input)
{
    static const QRegularExpression hexadecimal(R"(\A#(?:[[:xdigit:]]{2}){3,4}\z)");
    // RGBA has to be tried before RGB: an RGBA text also begins with RGB, and the shorter prefix
    // would leave "A(" in front of the first number. Parts after the fourth are dropped.
    if (input.startsWith("RGB"))
        return ToNumbers(GetMultiComponentData(input, {"RGBA", "RGB"}).mid(0, 4));

    QList<float> channels;
    if (hexadecimal.match(input).hasMatch()) {
        // fromHex skips the "#". The cast keeps bytes above 127 positive where char is signed:
        // hexadecimal 80 is 128 and gives about 0.502.
        for (const char byte : QByteArray::fromHex(input.toLatin1()))
            channels += static_cast<quint8>(byte) * (1.f / 255);
    }
    return channels;
}

template <int Size, class Vector>
bool TryParseVector(const QString& input, const QString& prefix, Vector& vector)
{
    const QList<float> numbers = ToNumbers(GetMultiComponentData(input, {prefix}));
    if (numbers.size() != Size)
        return DefaultFalse(vector);
    for (int axis = 0; axis < Size; ++axis)
        vector[axis] = numbers[axis];
    return true;
}

}

void RegisterCommonHostParseMethods()
{
    Parser::RegisterTryParseMethod<Color>(&TryParseColor);
    Parser::RegisterTryParseMethod<Rect>(&TryParseRect);
    Parser::RegisterTryParseMethod<Vector2>(&TryParseVector2);
    Parser::RegisterTryParseMethod<Vector3>(&TryParseVector3);
    Parser::RegisterTryParseMethod<Vector4>(&TryParseVector4);
}

bool TryParseColor(const QString& input, Color& color)
{
    const QList<float> channels = ReadChannels(input);
    // Fewer than three channels fail, as in "RGB(1, 0)"; with exactly three, alpha becomes 1.
    const bool isColor = channels.size() >= 3;
    color = isColor ? Color(channels[0], channels[1], channels[2], channels.value(3, 1)) : Color::Magenta();
    return isColor;
}

bool TryParseRect(const QString& input, Rect& rect)
{
    // A vector carries the four numbers: "Rect(10, 20, 30, 40)" gives position 10, 20 and size 30,
    // 40.
    Vector4 numbers;
    const bool isRect = TryParseVector<4>(input, "Rect", numbers);
    rect = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
    return isRect;
}

bool TryParseVector2(const QString& input, Vector2& vector)
{
    return TryParseVector<2>(input, "Vector2", vector);
}

bool TryParseVector3(const QString& input, Vector3& vector)
{
    return TryParseVector<3>(input, "Vector3", vector);
}

bool TryParseVector4(const QString& input, Vector4& vector)
{
    return TryParseVector<4>(input, "Vector4", vector);
}

}
