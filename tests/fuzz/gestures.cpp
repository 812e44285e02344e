// A drawn symbol, scored against a reference symbol as the digit-symbol task does. The input holds the strokes of
// the drawing, in screen pixels, and then the lines of the reference as the backend sends them, where any number
// may stand, and NaN or infinity too.
#include "FuzzInput.h"
#include "exercise/model/ParadigmData.h"
#include "exercise/model/stimuli/DigitSymbolStimulus.h"
#include "exercise/shapematching/Shape.h"
#include "host/core/HostLog.h"

#include <limits>

namespace Quorvane::Veltaro {
namespace {

using namespace ShapeMatching;

// Counts are taken by remainder, so a drawing has 0 to 5 strokes, and a stroke 0 to 47 points,
// since MaxPoints itself is not reached.
constexpr int MaxStrokes = 5;
constexpr int MaxPoints = 48;

std::shared_ptr<Shape> Drawing(Fuzz::Input& input)
{
    LineStripList strokes;
    for (int stroke = input.Byte() % (MaxStrokes + 1); stroke > 0; --stroke) {
        std::vector<Vector2> points;
        for (int point = input.Byte() % MaxPoints; point > 0; --point) {
            // Read into a variable first: the order in which arguments are evaluated is
            // unspecified, and x must come from the earlier word.
            const float x = input.Word() / 32.f;
            points.emplace_back(x, input.Word() / 32.f);
        }
        strokes.push_back(std::make_shared<LineStrip>(std::move(points)));
    }
    return std::make_shared<Shape>(std::move(strokes));
}

// The three highest words become the special values. The rest map evenly from -0.5 to just under
// 1.5: 0 gives -0.5, 16384 gives 0 and 32768 gives 0.5.
float Coordinate(uint16_t word)
{
    switch (word) {
    case 0xFFFF:
        return std::numeric_limits<float>::quiet_NaN();
    case 0xFFFE:
        return std::numeric_limits<float>::infinity();
    case 0xFFFD:
        return 1e30f;
    default:
        return word / 32768.f - 0.5f;
    }
}

Api::Gesture Reference(Fuzz::Input& input)
{
    Api::List<Api::Line> lines;
    for (int line = input.Byte() % (MaxStrokes + 1); line > 0; --line) {
        // One byte sets both the number of points and the line's flag: 200 gives 200 % 48 = 8
        // points and, being at least 128, true.
        const uint8_t head = input.Byte();
        Api::List<Api::NormalizedPoint> points;
        for (int point = head % MaxPoints; point > 0; --point) {
            const float x = Coordinate(input.Word());
            points.emplace_back(x, Coordinate(input.Word()));
        }
        lines.emplace_back(points, head >= 128);
    }
    return Api::Gesture(lines);
}

}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Quorvane::HostLog::SetEnabled(false);
    Quorvane::Veltaro::ParadigmData::Instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Quorvane::Veltaro;
    Quorvane::Fuzz::Input input(data, size);
    // Must be read before the reference, as both take their bytes from the front of the same
    // input.
    const auto drawing = Drawing(input);
    DigitSymbolStimulus stimulus;
    stimulus.SetSymbol(Reference(input));

    ParadigmData::LoadedSymbolManipulator().DoAllPreparations(*stimulus.ModifiedSymbol);
    Quorvane::ShapeMatching::ShapeManipulator().DoAllPreparations(*drawing);
    const auto* match = ParadigmData::SymbolMatcher().FindBestMatch(drawing, {stimulus.ModifiedSymbol});
    // No match counts as 0. A NaN score fails both comparisons below and so stops the run.
    const float score = match ? match->Score() : 0;
    Quorvane::Fuzz::Require(score >= 0 && score <= 1, "a score lies between 0 and 1");
    return 0;
}
