/*
 * Pins down helpers for collections, scene objects, colours, textures and floats, mostly at their
 * edges: limits that count or do not, inactive parents, halves in rounding, channels outside 0 to
 * 1 and reversed ranges. The tests are independent of one another, and the one that saves a
 * texture writes into the fixture's temporary folder.
 */
#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/extensions/SceneObjectExtensions.h"
#include "foundation/extensions/TextureExtensions.h"
#include "foundation/extensions/UnsortedExtensions.h"
#include "foundation/values/ColorExtensions.h"
#include "foundation/values/FloatRange.h"
#include "foundation/values/MathUtil.h"
#include "foundation/values/Point.h"
#include "host/files/Files.h"
#include "support/HostTest.h"

namespace Quorvane {
namespace {

using namespace testing;
using CollectionExtensions::ToString;

using HelpersTest = HostTest;

TEST_F(HelpersTest, CollectionsAreJoinedAndSearched)
{
    using namespace CollectionExtensions;
    const std::vector numbers{2, 2};
    EXPECT_EQ(ToString(Concat(ConcatBefore(numbers, 0, 1), 3)), "0, 1, 2, 2, 3");
    // The last four arguments are converter, separator, opening and closing text; a null converter
    // is allowed.
    EXPECT_EQ(ToString(ToHashSet(numbers), nullptr, "", "[", "]"), "[2]");
    EXPECT_EQ(ToString(QStringList(), nullptr, ",", "<<", ">"), "<<>");
    EXPECT_EQ(FirstIndexWhere(Concat(numbers, 5, 6), [](int number) { return number > 2; }), 2);
    // A null condition finds nothing, whereas ForEach refuses a null action.
    EXPECT_EQ(FirstIndexWhere(numbers, nullptr), -1);
    EXPECT_THROW(ForEach(numbers, nullptr), ArgumentNullException);

    // The upper limit is left out unless the last argument is true, and a range with equal limits
    // is refused.
    EXPECT_TRUE(IsInRange(1, 1, 5) && !IsInRange(5, 1, 5) && IsInRange(5, 1, 5, true));
    EXPECT_THROW(IsInRange(1, 1, 1), Exception);
    EXPECT_LT(CompareKeys(std::pair(1, 9), std::pair(2, 0)), 0);
    // The second coordinate decides before the first: 2 beats 1 although 1 is less than 5.
    EXPECT_GT((Point{1, 2}), (Point{5, 1}));
}

TEST_F(HelpersTest, ChildrenAreWalkedDepthFirst)
{
    SceneObject* root = SceneObject::Create("root");
    SceneObject* off = SceneObject::Create("a", root);
    SceneObject::Create("a1", off);
    SceneObject* leaf = SceneObject::Create("b1", SceneObject::Create("b", root));
    off->SetActive(false);

    const auto names = [](const auto& objects) { return ToString(objects, &SceneObject::Name, " "); };
    EXPECT_EQ(names(IterateAllChilds(root)), "a b");
    EXPECT_EQ(names(IterateAllChilds(root, true)), "a a1 b b1");
    // Skipping an inactive object skips all below it, so a1 is missing along with a. The next line
    // shows that this also holds when the walk starts at the inactive object.
    EXPECT_EQ(names(IterateAllChilds(root, true, true)), "b b1");
    EXPECT_EQ(names(IterateAllChilds(off, true, true)), "");
    EXPECT_EQ(GetTopMostParent(leaf), root);

    leaf->SetPlacement({0, 0}, {0.5f, 0.25f}, {10, 20}, {});
    EXPECT_EQ(ToScreenRect(leaf, true), (Rect{{10, 20}, {540, 480}}));
    // The size of 540 by 480 is half the width and a quarter of the height of a 1080 by 1920
    // screen. Without the flag y is measured from the opposite edge: 1920 - 20 - 480 = 1420.
    EXPECT_EQ(ToScreenRect(leaf), (Rect{{10, 1420}, {540, 480}}));
}

TEST_F(HelpersTest, ColoursRoundToEvenAndAreNotClamped)
{
    EXPECT_EQ(ToRgbHexString({1, 0.5f, 0}), "FF8000");
    // Values wrap round a byte: 1.1 gives 280.5, rounded to the even 280, less 256 is 24; -0.01
    // gives -2.55, rounded to -3, which is 253.
    EXPECT_THAT(ToRgbaBytes({1.1f, -0.01f, 126.5f / 255, 1}), ElementsAre(24, 253, 126, 255));
    EXPECT_TRUE(ColorEqualityComparer(false).Equals({0.5f, 0, 0, 1}, {0.501f, 0, 0, 0}));
    EXPECT_FALSE(ColorEqualityComparer(true).Equals({0.5f, 0, 0, 1}, {0.5f, 0, 0, 0}));

    const Color color(0.25f, 0.5f, 0.75f, 0.5f);
    EXPECT_EQ(color * ColorMatrix(1, 0, 1), color);
    EXPECT_EQ(color * ColorMatrix(0, 0, 1), ToGray(color));
    // The distance from 0.5 is doubled and 0.25 added: 0.75 becomes 1 and then 1.25. Alpha stays
    // as it is.
    EXPECT_EQ(color * ColorMatrix(1, 0.25f, 2), Color(0.25f, 0.75f, 1.25f, 0.5f));
}

TEST_F(HelpersTest, ATextureIsCopiedAndSaved)
{
    Texture original(2, 2);
    original.SetPixel(0, 1, Color::Magenta());
    const TexturePtr copy = GetCopy(original);
    // Painting over the original shows up a copy that shares its pixels.
    original.SetPixel(0, 1, Color::Black());
    SaveTextureAsPng(*copy, temporaryFolder.filePath("new/folder"), "a");
    EXPECT_EQ(
        Texture::Decode(Files::Read(temporaryFolder.filePath("new/folder/a.png")))->GetPixel(0, 1), Color::Magenta());
}

TEST_F(HelpersTest, FloatsAreJudgedWithATolerance)
{
    using namespace MathUtil;
    EXPECT_TRUE(IsOne(1.000005f) && IsZero(-0.000009f));
    EXPECT_FALSE(IsOne(0.5f) || IsOne(0) || IsOne(1.2f));
    // A plain fmod of 0.9f and 0.1f gives almost 0.1, as neither number is exact in binary.
    EXPECT_TRUE(IsZero(Remainder(3, 1)) && IsZero(Remainder(0.9f, 0.1f)) && IsZero(Remainder(2.5f, 1) - 0.5f));
    EXPECT_THROW(Remainder(1, 0), ArgumentException);

    // Reversed limits are accepted, and the draw then gives the maximum: 2 here, and 3 once the
    // minimum is 4.
    FloatRange range(5, 2);
    EXPECT_EQ(range.GetRandom(), 2);
    range.SetMax(3);
    EXPECT_THAT(range.GetRandom(), AllOf(Ge(2), Le(3)));
    range.SetMin(4);
    EXPECT_EQ(range.GetRandom(), 3);
}

}
}
