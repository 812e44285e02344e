/*
 * Fixes the numbers that a seed gives, the limits of ranges, and how a list is shuffled or picked
 * from. A change to the generator, or to how many numbers a call draws, breaks the expected
 * values. The list helpers take the drawing function as an argument, so their tests script it.
 */
#include "foundation/data/Randomizer.h"

#include "foundation/extensions/CollectionExtensions.h"
#include "support/HostTest.h"

#include <climits>

namespace Quorvane {
namespace {

using namespace testing;

TEST(Randomizer, ASeedFixesTheSequence)
{
    EXPECT_EQ(Randomizer(42).NextInt(), 1434747710);
    EXPECT_EQ(Randomizer(-42).NextInt(), 1434747710);
    EXPECT_EQ(Randomizer(2000000000).NextInt(), 224431583);
    // INT_MIN has no positive counterpart in an int, so dropping its sign needs a case of its own.
    EXPECT_EQ(Randomizer(INT_MIN).NextInt(), Randomizer(INT_MAX).NextInt());

    Randomizer generator(42);
    std::array<std::uint8_t, 200> bytes;
    generator.NextBytes(bytes);
    EXPECT_EQ(bytes[0], 1434747710 % 256);
    EXPECT_EQ(generator.NextInt(), 1426824282);
    EXPECT_EQ(generator.IntRange(-10, 90), 8);
    // The width of this range does not fit in an int.
    EXPECT_EQ(generator.IntRange(INT_MIN, INT_MAX), -595121422);
    EXPECT_NEAR(generator.FloatRange(2.0f, 4.0f), 3.6672346, 1e-6);
}

TEST(Randomizer, AnEmptyRangeDrawsButARefusedOneDoesNot)
{
    Randomizer generator(7);
    EXPECT_THROW(generator.IntRange(4, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(generator.NextInt(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(generator.FloatRange(2.0, 1.0), ArgumentOutOfRangeException);
    EXPECT_EQ(generator.IntRange(3, 3), 3);
    EXPECT_EQ(generator.NextInt(0), 0);

    // The twin draws once for each empty range above. Had a refused call drawn too, the generators
    // would now be out of step.
    Randomizer twin(7);
    twin.NextInt();
    twin.NextInt();
    EXPECT_EQ(generator.NextInt(), twin.NextInt());
}

TEST(RandomizeOrder, DrawsFromWhatIsLeftInItsOrder)
{
    std::vector letters{'a', 'b', 'c', 'd'};
    MockFunction<int(int, int)> draw;
    const InSequence inOrder;
    // Each index counts among the letters left: 2 of abcd is c, 1 of abd is b, 0 of ad is a, then
    // d.
    for (const auto& [bound, index] : {std::pair(4, 2), {3, 1}, {2, 0}, {1, 0}})
        EXPECT_CALL(draw, Call(0, bound)).WillOnce(Return(index));
    RandomizeOrder(letters, draw.AsStdFunction());
    EXPECT_THAT(letters, ElementsAre('c', 'b', 'a', 'd'));

    EXPECT_EQ(PickRandom(letters, [](int, int max) { return max - 1; }), 'd');
    EXPECT_THROW(PickRandom(letters, [](int, int max) { return max; }), ArgumentOutOfRangeException);
    // The mock expects no more calls, so the empty list must be refused before drawing.
    EXPECT_THROW(PickRandom(QStringList(), draw.AsStdFunction()), ArgumentOutOfRangeException);
}

}
}
