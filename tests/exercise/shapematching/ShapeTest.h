/*
 * Turns stroke coordinates into shapes and scores pairs of them for the shape tests. Drawn builds
 * a shape from strokes, Graph and Prepared let the manipulator change a shape in place to
 * different degrees, and Score hands a pair to the matcher.
 */
#pragma once

#include "exercise/shapematching/ShapeManipulator.h"
#include "exercise/shapematching/ShapeMatcher.h"
#include "support/HostTest.h"

namespace Quorvane::ShapeMatching {

using Points = std::vector<Vector2>;
using Strokes = std::vector<Points>;

MATCHER_P(IsNear, expected, "")
{
    return Vector2::Distance(arg, expected) < 1e-4f;
}

inline auto At(float x, float y)
{
    return IsNear(Vector2(x, y));
}

class ShapeTest : public HostTest {
protected:
    static std::shared_ptr<Shape> Drawn(const Strokes& strokes)
    {
        LineStripList lines;
        for (const Points& points : strokes)
            lines.push_back(std::make_shared<LineStrip>(points));
        return std::make_shared<Shape>(lines);
    }

    /// The strokes as they stand, each an edge of the graph.
    std::shared_ptr<Shape> Graph(const Strokes& strokes) const
    {
        const auto shape = Drawn(strokes);
        manipulator.FindAndPreparePointsOfInterest(*shape);
        return shape;
    }

    std::shared_ptr<Shape> Prepared(std::shared_ptr<Shape> shape) const
    {
        // Changes the caller's own shape and returns the same pointer, so a caller may ignore the
        // result.
        manipulator.DoAllPreparations(*shape);
        return shape;
    }

    float Score(const std::shared_ptr<Shape>& drawing, const std::shared_ptr<Shape>& reference)
    {
        // With a single candidate the best match can only be that one.
        return matcher.FindBestMatch(drawing, {reference})->Score();
    }

    ShapeManipulator manipulator;
    ShapeMatcher matcher;
};

}
