/*
 * Times the preparation and scoring of drawn strokes against a reference square, for a neat
 * drawing and for scribbles of up to 3000 points. All shapes draw on one generator with a fixed
 * seed, so a shape depends on those made before it, and reordering the calls changes the drawings.
 */
#include "Figure.h"
#include "exercise/shapematching/ShapeManipulator.h"
#include "exercise/shapematching/ShapeMatcher.h"
#include "foundation/data/Randomizer.h"
#include "host/core/HostLog.h"

#include <benchmark/benchmark.h>

using namespace Quorvane;
using namespace Quorvane::ShapeMatching;

namespace {

std::shared_ptr<Shape> TremblingSquare(int points, Randomizer& random)
{
    const LineStrip outline({{0, 0}, {600, 0}, {600, 600}, {0, 600}, {0, 0}});
    const auto stroke = std::make_shared<LineStrip>();
    for (int i = 0; i < points; ++i) {
        const Vector2 tremble(random.FloatRange(-2.f, 2.f), random.FloatRange(-2.f, 2.f));
        stroke->AddPoint(outline.GetPositionOnLine(static_cast<float>(i) / points) + tremble);
    }
    return std::make_shared<Shape>(LineStripList{stroke});
}

/// A finger that loops all over a board of 900 pixels, 20 pixels a point.
std::shared_ptr<Shape> Scribble(int strokes, int points, Randomizer& random)
{
    LineStripList lines;
    Vector2 finger(450, 450);
    float heading = 0, turn = 0;
    for (int i = 0; i < points; ++i) {
        // A new stroke begins after points / strokes points, which is 60 for 3000 points in 50
        // strokes. The number of strokes should divide that of points: 10 points in 3 strokes
        // would begin a fourth at index 9.
        if (i % (points / strokes) == 0)
            lines.push_back(std::make_shared<LineStrip>());
        // The decay keeps the turn below 0.15 / (1 - 0.9) = 1.5 radians a point, so that chance
        // cannot add up to ever faster spinning.
        turn = 0.9f * turn + random.FloatRange(-0.15f, 0.15f);
        heading += turn;
        const auto step = [&] { return Vector2(std::cos(heading), std::sin(heading)) * 20; };
        while (!Rect{{0, 0}, {900, 900}}.Contains(finger + step()))
            heading += 1;
        lines.back()->AddPoint(finger += step());
    }
    return std::make_shared<Shape>(lines);
}

}

int main()
{
    HostLog::SetEnabled(false);
    Randomizer random(1);
    const ShapeManipulator manipulator;
    ShapeMatcher matcher;
    const auto reference = TremblingSquare(20, random);
    manipulator.DoAllPreparations(*reference);

    const auto measure = [&](const char* name, const std::shared_ptr<Shape>& strokes, double atMost) {
        // Each of the 11 runs starts from a fresh copy, since the preparation works on the shape
        // itself. The copying is part of the time.
        const double milliseconds = MedianMilliseconds(11, [&] {
            const auto drawing = strokes->DeepCopy();
            manipulator.DoAllPreparations(*drawing);
            benchmark::DoNotOptimize(matcher.FindBestMatch(drawing, {reference})->Score());
        });
        ReportFigure(name, milliseconds, atMost, "ms");
    };
    measure("scoring a symbol of 300 points", TremblingSquare(300, random), 4);
    measure("scoring a scribble of 300 points", Scribble(1, 300, random), 4);
    measure("scoring a scribble of 3,000 points in one stroke", Scribble(1, 3000, random), 100);
    measure("scoring a scribble of 3,000 points in 50 strokes", Scribble(50, 3000, random), 100);
}
