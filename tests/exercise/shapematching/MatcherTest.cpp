/*
 * Compares small graphs and checks the scores against values worked out by hand. A score is the
 * mean over the matched node pairs, less a reduction for what found no partner; the tests look at
 * each part alone, by switching the reduction off or by subtracting the score from the mean. The
 * rest covers the ranking of candidates, a reference used again and input that has no score. The
 * matcher keeps its last results, so Reduction has to follow the match it is about.
 */
#include "ShapeTest.h"

using namespace testing;

namespace Quorvane::ShapeMatching {
namespace {

class MatcherTest : public ShapeTest {
protected:
    /// What the last match took off the mean score of its node pairs.
    float Reduction() const
    {
        const MatchResult& result = matcher.LastMatchResults().at(0);
        return result.PointOfInterestComparisons().GetAverageScoreOfMatches() - result.Score();
    }

    const Strokes line{{{0, 0}, {1, 0}}};
    const Strokes lineInTwo{{{0, 0}, {0.5f, 0.05f}}, {{0.5f, 0.05f}, {1, 0}}};
};

// The expected values are worked out by hand from the default weights.
TEST_F(MatcherTest, NodesAreScoredByPositionLineCountAndEdges)
{
    // Leaves the plain mean of the node pairs as the score.
    matcher.FinalScoreSettings.DoFinalScoreCalculation = false;
    const float cos = 0.98078528f, sin = 0.19509032f;
    // A node averages three parts: position, line count and edges. The positions fit 1 - 2t² with
    // t the distance over 0.5: 0.125 off gives t = 0.25 and 0.875. Within an edge direction weighs
    // 1 and length 0.5, hence the division by 1.5.
    const struct {
        const char* name;
        Strokes drawing;
        float score;
    } cases[] = {
        {"the same, backwards", {{{1, 0}, {0, 0}}}, 1},
        {"moved by half the falloff", {{{0, 0.25f}, {1, 0.25f}}}, (0.5f + 1 + 1) / 3},
        {"shorter by half the falloff", {{{0.125f, 0}, {0.875f, 0}}}, (0.875f + 1 + 1.25f / 1.5f) / 3},
        {"turned by a quarter of the limit", {{{0, 0}, {cos, sin}}}, ((1 + 0.69256f) / 2 + 1 + 1.375f / 1.5f) / 3},
        {"a surplus edge at one end", {line[0], {{0, 0}, {0, 1}}}, (1 + 2.f / 3) / 2},
    };
    for (const auto& [name, drawing, score] : cases)
        EXPECT_NEAR(Score(Graph(drawing), Graph(line)), score, 1e-4f) << name;
}

TEST_F(MatcherTest, LeftoverNodesAndMissingConnectionsCostTheirWeights)
{
    const Points right{{1, 0}, {1, 1}}, top{{1, 1}, {0, 1}}, left{{0, 1}, {0, 0}};
    // A leftover corner costs 0.4 and an end or in-between node 0.1, divided by the nodes of the
    // drawing. A missing connection costs 0.4 divided by the edges of both shapes: 4 + 3 for the
    // missing side, 2 + 1 for the detour.
    const struct {
        const char* name;
        Strokes drawing, reference;
        float reduction;
    } cases[] = {
        {"an end node", {line[0], right}, line, 0.1f / 3},
        {"a node in between", lineInTwo, line, 0.1f / 3},
        {"a corner and an end", {line[0], right, top}, line, 0.4f / 4 + 0.1f / 4},
        {"a missing side", {line[0], right, top, left}, {line[0], right, top}, 0.4f / 7},
        {"a detour", {{{0, 0}, {0.5f, 0.25f}}, {{0.5f, 0.25f}, {1, 0}}}, line, 0.4f / 3 + 0.4f / 3},
    };
    for (const auto& [name, drawing, reference, reduction] : cases) {
        // Called for the results it leaves in the matcher, which Reduction reads.
        Score(Graph(drawing), Graph(reference));
        EXPECT_NEAR(Reduction(), reduction, 1e-5f) << name;
    }
}

TEST_F(MatcherTest, AScoreDoesNotDependOnEarlierDrawings)
{
    const auto reference = Graph(lineInTwo);
    const auto twoDots = Graph({{{0, 0}}, {{1, 0}}});
    const float first = Score(twoDots, reference);
    Score(Graph(line), reference);
    // Matching the plain line has marked the reference's middle node. Without that mark the last
    // comparison would show nothing, as no state would have changed in between.
    ASSERT_TRUE(reference->PointsOfInterest()[1]->IsInBetweenPoint());
    EXPECT_GT(first, 0);
    EXPECT_EQ(Score(twoDots, reference), first);
}

TEST_F(MatcherTest, TheBestCandidateWins)
{
    const auto upright = Graph({{{0, 0}, {0, 1}}}), bent = Graph(lineInTwo), same = Graph(line);
    EXPECT_EQ(matcher.FindBestMatch(Graph(line), {upright, same, bent})->ShapeB(), same);
    // The results are ordered from best to worst, whatever the order of the candidates.
    EXPECT_THAT(matcher.LastMatchResults(),
        ElementsAre(_, Property(&MatchResult::ShapeB, bent), Property(&MatchResult::ShapeB, upright)));

    EXPECT_EQ(matcher.FindBestMatch(same, {}), nullptr);
    EXPECT_EQ(matcher.FindBestMatch(nullptr, {same}), nullptr);
    // The empty list and the missing shape log one error each.
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("not enough shapes to compare! Aborting Match.", _));
}

TEST_F(MatcherTest, WhatCannotBeScoredIsZero)
{
    const auto dot = Graph({{{0, 0}}});
    EXPECT_EQ(Score(Graph({}), Graph(line)), 0);
    EXPECT_EQ(Score(dot, dot), 0);
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());

    // So large a reduction pushes the score below zero; it is logged with the settings and
    // returned as 0.
    matcher.FinalScoreSettings.MaximumReduction = 100;
    EXPECT_EQ(Score(Graph(lineInTwo), Graph(line)), 0);
    const QString log = TakeLog(LogType::Error).join('\n');
    for (const char* text : {"Invalid score calculated: -", " MaximumReduction: 100 ", "initialized! - Value: -"})
        EXPECT_THAT(log.toStdString(), HasSubstr(text));
}

}
}
