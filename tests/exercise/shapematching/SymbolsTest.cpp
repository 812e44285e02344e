/*
 * Checks that hand-drawn versions of the practice symbols match their own reference and no other,
 * and that odd input still gives sane results. The first test redraws each symbol with simulated
 * errors and scores it against every reference; the second sends degenerate, huge and random
 * strokes through the same preparation and scoring. Each test gets a new fixture, so its generator
 * starts from the same seed, and adding or moving a draw changes all the drawings after it.
 */
#include "ShapeTest.h"
#include "foundation/data/Randomizer.h"
#include "host/app/Assets.h"
#include "host/values/Mathf.h"
#include "rest/records/paradigms/DigitSymbol.h"

#include <QFileInfo>

namespace Quorvane::ShapeMatching {
namespace {

constexpr float PassMark = 0.8f;

class SymbolsTest : public ShapeTest {
protected:
    static std::shared_ptr<Shape> ReadSymbol(const QString& asset)
    {
        using namespace Veltaro::Api;
        const Gesture gesture = Json::Read<Gesture>(Assets::Read(asset).value()).value();
        LineStripList lines;
        for (const Line& line : gesture.Lines().value()) {
            lines.push_back(std::make_shared<LineStrip>(Points(), line.ClosedLine().value()));
            for (const NormalizedPoint& point : line.Points().value())
                lines.back()->AddPoint({point.X().value(), point.Y().value()});
        }
        return std::make_shared<Shape>(lines);
    }

    float Spread(float limit) { return random.FloatRange(-limit, limit); }
    Vector2 Jitter(float limit) { return {Spread(limit), Spread(limit)}; }

    /// As a hand draws it, in pixels: at any size, slanted, with missed corners, bowed and trembling lines, and with
    /// the strokes in any order and direction.
    std::shared_ptr<Shape> Handwritten(const Shape& symbol)
    {
        const float size = random.FloatRange(250.f, 900.f);
        // Only the width varies against the size: at 500 it lies between 450 and 550.
        const Vector2 scale(size * (1 + Spread(0.1f)), size);
        const Vector2 slant = Jitter(0.05f);
        Strokes strokes;
        for (const auto& line : symbol.Lines()) {
            Points corners = line->Points();
            if (line->IsClosed()) {
                // A closed line may be begun at any corner and must return to it: A B C begun at B
                // becomes B C A B.
                std::ranges::rotate(corners, corners.begin() + random.NextInt(std::ssize(corners)));
                corners.push_back(corners.front());
            }
            if (random.NextInt(2))
                std::ranges::reverse(corners);
            // The errors are added before scaling, so they grow with the drawing: at size 400 a
            // corner misses its height by up to 10 pixels.
            for (Vector2& corner : corners)
                corner = (corner + slant * Vector2(corner.y, corner.x) + Jitter(0.025f)) * scale;
            // The + 1 allows a place after the last stroke, and keeps the bound at 1 while there
            // are none.
            strokes.insert(strokes.begin() + random.NextInt(std::ssize(strokes) + 1), Traced(corners, size));
        }
        return Drawn(strokes);
    }

    // Each edge adds its starting corner and leaves its end to the next edge, so the last corner
    // is added after the loop. Needs at least one corner for back().
    Points Traced(const Points& corners, float size)
    {
        Points points;
        for (size_t i = 1; i < corners.size(); ++i) {
            const Vector2 bow = Jitter(0.02f * size);
            // Turns a spacing in pixels into a share of the edge: 10 pixels on an edge of 200 give
            // 0.05. Two equal corners give an infinite step and so a single point.
            const float step = random.FloatRange(6.f, 25.f) / Vector2::Distance(corners[i - 1], corners[i]);
            // The factor 4t(1 - t) is 0 at the corners and 1 halfway, so the bow bends the middle
            // but leaves the ends in place.
            for (float t = 0; t < 1; t += step)
                points.push_back(Mathf::Lerp(corners[i - 1], corners[i], t) + bow * (4 * t * (1 - t)) + Jitter(1));
        }
        points.push_back(corners.back());
        return points;
    }

    Randomizer random{6};
};

// Prints each symbol's worst score against itself and its best against the others.
TEST_F(SymbolsTest, OnlyTheRightPracticeSymbolPasses)
{
    const QStringList assets = Assets::List("gestures");
    // Without this an empty list would let the loops below pass with nothing tested.
    ASSERT_EQ(assets.size(), 9);
    std::vector<std::shared_ptr<Shape>> references;
    for (const QString& asset : assets)
        references.push_back(Prepared(ReadSymbol(asset)));

    for (int drawn = 0; drawn < assets.size(); ++drawn) {
        std::vector<float> row(references.size());
        // The symbol's own column keeps a minimum and so starts at 1; the others keep a maximum
        // and start at 0.
        row[drawn] = 1;
        for (int attempt = 0; attempt < 40; ++attempt) {
            // Read afresh, as the shape among the references has already been changed by its
            // preparation.
            const auto drawing = Prepared(Handwritten(*ReadSymbol(assets[drawn])));
            for (int other = 0; other < assets.size(); ++other) {
                const float score = Score(drawing, references[other]);
                row[other] = other == drawn ? std::min(row[other], score) : std::max(row[other], score);
            }
        }
        std::printf("%-10s", qPrintable(QFileInfo(assets[drawn]).baseName()));
        for (int other = 0; other < assets.size(); ++other) {
            std::printf(" %.2f", row[other]);
            EXPECT_EQ(row[other] >= PassMark, other == drawn) << drawn + 1 << " taken for " << other + 1;
        }
        std::printf("\n");
    }
}

TEST_F(SymbolsTest, AnyDrawingScoresBetweenZeroAndOne)
{
    constexpr float Huge = std::numeric_limits<float>::max();
    // Among these are no strokes at all, an empty stroke, lone and repeated points, a retraced
    // line, and a width of twice the largest float, which overflows.
    std::vector<Strokes> drawings{{}, {{}}, {{{5, 5}}}, {{{5, 5}}, {{5, 5}}, {{9, 1}}}, {Points(40, {3, 3})},
        {Points(3, {3, 3}), Points(3, {3, 3}), {{0, 0}, {9, 9}}}, {{{0, 0}, {9, 0}, {0, 0}, {9, 0}, {0, 0}}},
        {{{0, 0}, {1e-20f, 0}, {0, 1e-20f}}, {{5, 5}}}, {{{-Huge, 0}, {Huge, Huge}, {0, -Huge}}}};
    for (int i = 0; i < 400; ++i) {
        // Every other one keeps to a coarse grid, where points repeat and lines overlap exactly.
        const auto step = [&] { return i % 2 ? Jitter(60) : Vector2(random.IntRange(-1, 2), random.IntRange(-1, 2)); };
        for (Points& stroke : drawings.emplace_back(random.IntRange(1, 7))) {
            stroke = {step()};
            // Every fifth drawing may add up to 39 steps to a stroke, the others up to 5.
            for (int count = random.NextInt(i % 5 ? 6 : 40); count > 0; --count)
                stroke.push_back(stroke.back() + step());
        }
    }

    const auto square = Prepared(ReadSymbol("gestures/4-square.json"));
    auto previous = square;
    for (size_t i = 0; i < drawings.size(); ++i) {
        const auto drawing = Drawn(drawings[i]);
        for (const auto& line : drawing->Lines())
            line->SetIsClosed(random.NextInt(4) == 0);
        Prepared(drawing);
        // The corner at -0.01 and the size of 1.02 leave the unit square a margin of 0.01 on each
        // side for rounding.
        for (const Vector2 point : drawing->IterateAllPoints())
            ASSERT_TRUE(Rect({-0.01f, -0.01f}, {1.02f, 1.02f}).Contains(point)) << "drawing " << i;
        // The exchange yields the drawing of the round before and keeps this one for the next; in
        // the first round it yields the square.
        for (const auto& reference : {square, std::exchange(previous, drawing)})
            ASSERT_THAT(Score(drawing, reference), testing::AllOf(testing::Ge(0), testing::Le(1))) << "drawing " << i;
    }
}

}
}
