/*
 * Checks how images turn their sprites, borders, gradients and materials into a mesh, and what the
 * materials paint. The mesh tests build an image of known size with Show, run a frame, and compare
 * quads read by Piece with rectangles worked out by hand. Interaction areas are tested by casting
 * points at them. The last test needs a real window: it paints each material in each effect and
 * compares a screenshot with the same blending done in C++.
 */
#include "ui/framework/graphics/SveldImage.h"

#include "host/app/Screen.h"
#include "host/core/Exception.h"
#include "support/InlineTemplate.h"
#include "support/WindowTest.h"
#include "ui/framework/graphics/InteractionArea.h"
#include "ui/framework/graphics/Materials.h"
#include "ui/framework/graphics/SveldRawImage.h"
#include "ui/framework/resolution/ResolutionMonitor.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

class SveldImageTest : public HostTest {
protected:
    /// With a sprite of 40 by 40 pixels, if it is given a border.
    SveldImage* Show(Vector2 size, const QString& properties, std::optional<Vector4> border = {})
    {
        auto* image = BuildBox(size, "SveldImage {" + properties + "}")->GetComponent<SveldImage>();
        if (border)
            image->SetSprite(Sprite::Create(std::make_shared<Texture>(40, 40), {*border}));
        Frames();
        return image;
    }

    // A quad has four vertices in a row, and its first and third are opposite corners, so quad 4
    // is read from vertices 16 and 18. With uv0 as the channel, the result is the part of the
    // texture that the quad shows.
    static Rect Piece(const SveldImage* image, size_t index, Vector2 UiVertex::*channel = &UiVertex::position)
    {
        const auto& vertices = image->Mesh().Vertices();
        return Rect::FromCorners(vertices.at(4 * index).*channel, vertices.at(4 * index + 2).*channel);
    }
};

TEST_F(SveldImageTest, SlicedBordersAreScaledAndShrinkToFit)
{
    struct Case {
        Vector2 size;
        QString properties;
        // Left, bottom, right and top.
        Vector4 border;
        // Quad 4 of the nine, counted from the bottom left.
        Rect middle;
    };
    // Plain borders of 4 and 12 leave 100 - 16 = 84 of the width, and 8 and 16 leave 76 of the
    // height. Scaled by 2 and 3, they leave 68 and 28. In a width of 8, the 16 units of side
    // borders are halved to 2 and 6, and nothing is left between them. If the ratio is kept, the
    // top and bottom are halved too, to 8 and 4, which leaves 88.
    const Case cases[] = {
        {{100, 100}, "", {4, 8, 12, 16}, {{4, 8}, {84, 76}}},
        {{100, 100}, "borderScale: '2,3'", {4, 8, 12, 16}, {{8, 24}, {68, 28}}},
        {{8, 100}, "", {4, 8, 12, 16}, {{2, 8}, {0, 76}}},
        {{8, 100}, "keepBorderAspectRatio: true", {4, 8, 12, 16}, {{2, 4}, {0, 88}}},
        {{100, 80}, "keepBorderAspectRatio: true", {10, 0, 10, 0}, {{20, 0}, {60, 80}}},
        {{30, 80}, "keepBorderAspectRatio: true", {10, 0, 10, 0}, {{15, 0}, {0, 80}}},
    };
    // In the last two cases the ratio ties the borders to the height: 80 is twice the sprite's 40,
    // so 10 becomes 20. A width of 30 cannot hold 20 on both sides, so each gets 15.
    for (const auto& [size, properties, border, middle] : cases)
        EXPECT_EQ(Piece(Show(size, "type: SveldImage.Sliced; " + properties, border), 4), middle)
            << properties.toStdString();

    const SveldImage* hollow = Show({100, 100}, "type: SveldImage.Sliced; fillCenter: false", {{10, 10, 10, 10}});
    EXPECT_EQ(hollow->Mesh().Vertices().size(), 8 * 4u);
    // Without the centre there are eight quads, so the top right corner has index 7 instead of 8.
    // Its border of 10 in a sprite of 40 covers the last quarter of the texture.
    EXPECT_EQ(Piece(hollow, 7, &UiVertex::uv0), (Rect{{0.75f, 0.75f}, {0.25f, 0.25f}}));
    // The left and right borders together, 10 + 10.
    EXPECT_EQ(hollow->PreferredSize(0), 20);
}

TEST_F(SveldImageTest, BordersAndShapesFollowTheScreen)
{
    const SveldImage* sliced = Show({100, 100}, "type: SveldImage.Sliced", {{10, 10, 10, 10}});
    const SveldImage* card = Show({100, 100}, "radius: 30");
    EXPECT_EQ(Piece(card, 0).size, Vector2(30, 30));

    Screen::SetSize({540, 960});
    // Called by hand, so that the new size is noticed before the frames that rebuild the meshes.
    ResolutionMonitor::Update();
    Frames(2);
    // At this size both measures are halved: the border from 10 to 5 and the radius from 30 to 15.
    EXPECT_EQ(Piece(sliced, 0).size, Vector2(5, 5));
    EXPECT_EQ(Piece(card, 0).size, Vector2(15, 15));
}

TEST_F(SveldImageTest, TheLastTileIsCutWithItsTexture)
{
    const SveldImage* image = Show({70, 40}, "type: SveldImage.Tiled; keepBorderAspectRatio: true", {{10, 10, 10, 10}});
    // Between the borders lie 50 by 20 units, and a tile is 20 wide, so three tiles fill the
    // centre, the last one cut to 10. Then come two sides, three tiles each along the top and
    // bottom, and four corners.
    EXPECT_EQ(image->Mesh().Vertices().size(), (3 + 2 + 6 + 4) * 4u);
    EXPECT_EQ(Piece(image, 2), (Rect{{50, 10}, {10, 20}}));
    // The sprite's centre spans 0.25 to 0.75 of the texture. The cut tile shows the left half of
    // that, at full height.
    EXPECT_EQ(Piece(image, 2, &UiVertex::uv0), (Rect{{0.25f, 0.25f}, {0.25f, 0.5f}}));
    EXPECT_EQ(Piece(image, 14), (Rect{{60, 30}, {10, 10}}));
}

TEST_F(SveldImageTest, APreservedAspectIsPlacedByThePivotAndLeavesThePaddingOut)
{
    SveldImage* image = Show({200, 100}, "preserveAspect: true");
    image->Object()->SetPivot({1, 0});
    image->SetSprite(Sprite::Create(std::make_shared<Texture>(40, 50), {.padding = {10, 0, 0, 0}}));
    Frames();
    // With its padding the sprite is 50 by 50, so it is fitted as a square of 100. The pivot at
    // the right puts that square at -100 to 0. The padding is a fifth of it, 20 units, which
    // leaves 80 starting at -80.
    EXPECT_EQ(Piece(image, 0), (Rect{{-80, 0}, {80, 100}}));
}

TEST_F(SveldImageTest, GradientsSpanTheWholeImageButNotAFilledOne)
{
    const auto reds = [this](const QString& properties) {
        const SveldImage* image = Show({50, 100}, "secondColor: 'black'; " + properties, {{10, 10, 10, 10}});
        std::vector<int> corners;
        // The first quad's corners run bottom left, top left, top right, bottom right.
        for (size_t index = 0; index < 4; ++index)
            corners.push_back(image->Mesh().Vertices().at(index).color.r);
        return corners;
    };
    // The second colour is at the bottom. In the sliced case the first quad is the left border, 10
    // of 50 wide, so its right corners are a fifth of the way to black: 255 * 0.8 = 204.
    EXPECT_THAT(reds("colorMode: Appearance.VerticalGradient"), ElementsAre(0, 255, 255, 0));
    EXPECT_THAT(
        reds("colorMode: Appearance.HorizontalGradient; type: SveldImage.Sliced"), ElementsAre(255, 255, 204, 204));
    EXPECT_THAT(reds("colorMode: Appearance.VerticalGradient; type: SveldImage.Filled"), testing::Each(255));
}

TEST_F(SveldImageTest, MaterialParametersReachTheVerticesAndResetWithTheMaterial)
{
    SveldImage* image =
        Show({10, 10}, "materialProperty1: 0.25; materialType: 'Hue Saturation Brightness'; materialProperty3: 2");
    // The three parameters travel to the shader in spare vertex fields. They are read after a
    // frame, because the mesh has to be rebuilt first.
    const auto carried = [&] {
        Frames();
        const UiVertex& vertex = image->Mesh().Vertices().at(2);
        return Vector3{vertex.uv1.x, vertex.uv1.y, vertex.tangentW};
    };
    // Setting the material that is already in use keeps its parameters. The second was not given
    // and has its default of 1. Indices count from 0, so materialProperty1 is index 0.
    image->SetMaterialType(Materials::HueSaturationBrightness);
    EXPECT_EQ(carried(), (Vector3{0.25f, 1, 2}));
    EXPECT_EQ(image->GetMaterialPropertyValue(1), 1);

    image->SetMaterialType(Materials::ColorOverlay);
    image->SetMaterialProperty(2, 7);
    // A new material drops the old values. The third parameter is stored as 7 and can be read
    // back, but under this material it does not reach the vertices.
    EXPECT_EQ(carried(), Vector3());
    EXPECT_EQ(image->GetMaterialPropertyValue(2), 7);
    EXPECT_THROW(image->SetMaterialProperty(3, 1), ArgumentException);

    image->SetMaterialType("Unknown");
    // An unknown name is no error; the image falls back to the default material.
    EXPECT_EQ(image->GetMaterial(), Material::Default());
    EXPECT_THAT(Materials::Instance().GetAllMaterialNames(),
        ElementsAre("Standard", "Grayscale", "Hue Saturation Brightness", "Color Overlay"));
    EXPECT_EQ(Materials::Instance().GetMaterialInfo("Grayscale", MaterialEffect::LinearDodge)->ToString(),
        "Grayscale (LinearDodge)");
}

TEST_F(SveldImageTest, InteractionAreasHitTheirShape)
{
    struct Case {
        Vector2 size;
        QString shape;
        Vector2 hit;
        Vector2 miss;
    };
    // The radius of 40 is limited to half the shorter side, 25. The top right arc is then centred
    // at (75, 25): (92, 42) is 24 away and hits, (94, 44) is 27 away and misses. For the wide
    // ellipse, (10, 5) gives 0.64 + 0.64, which is more than 1 and so outside.
    const Case cases[] = {
        {{100, 50}, "Rectangle", {1, 1}, {101, 1}},
        {{100, 50}, "RoundedRectangle", {25, 2}, {2, 2}},
        {{100, 50}, "RoundedRectangle", {92, 42}, {94, 44}},
        {{100, 50}, "Ellipse", {98, 25}, {10, 5}},
        {{50, 100}, "Ellipse", {25, 2}, {48, 98}},
    };
    for (const auto& [size, shape, hit, miss] : cases) {
        const auto* area =
            BuildBox(size, "InteractionArea { cornerRadius: 40; clickableShape: InteractionArea." + shape + " }")
                ->GetComponent<InteractionArea>();
        EXPECT_TRUE(area->Raycast(hit)) << shape.toStdString();
        EXPECT_FALSE(area->Raycast(miss)) << shape.toStdString();
    }
}

using MaterialPixelTest = WindowTest;

TEST_F(MaterialPixelTest, EveryMaterialBlendsInEveryEffect)
{
    const Color back(0.2f, 0.4f, 0.6f);
    // What the backdrop lacks to white. Additive scales by it, so that effect cannot pass 1: red
    // 0.8 at full alpha gives 0.8 * 0.8 + 0.2 = 0.84.
    const Color rest = Color::White() - back;
    // What each makes of an orange picture (1, 0.4, 0) with the colour (0.8, 1, 1).
    const std::pair<QString, Color> materials[] = {
        {"'Standard'", {0.8f, 0.4f, 0}},
        {"'Grayscale'", {0.474f, 0.474f, 0.474f}},
        {"'Hue Saturation Brightness'; materialProperty1: 0.25; materialProperty2: 0.5; materialProperty3: 0.5",
            {0.2f, 0.4f, 0.2f}},
        {"'Color Overlay'; materialProperty1: 0.5", {0.9f, 0.7f, 0.5f}},
    };
    // LinearDodge applies alpha twice: at 0.4, red 0.8 adds 0.128 to the backdrop. Multiply and
    // Overlay do not fade; below an alpha of 0.5 they leave the backdrop as it is.
    const std::pair<QString, std::function<Color(Color, float)>> effects[] = {
        {"Normal", [&](Color source, float alpha) { return Mathf::Lerp(back, source, alpha); }},
        {"Additive", [&](Color source, float alpha) { return source * alpha * rest + back; }},
        {"LinearDodge", [&](Color source, float alpha) { return source * alpha * alpha + back; }},
        {"Multiply", [&](Color source, float alpha) { return alpha < 0.5f ? back : source * back; }},
        {"Overlay", [&](Color source, float alpha) { return alpha < 0.5f ? back : source + back * rest; }},
    };
    // One value on the far side of the 0.5 threshold and two on the near side. Each is a whole
    // number of 255ths, so the texture stores it exactly.
    const float alphas[] = {1, 0.6f, 0.4f};
    const auto picture = std::make_shared<Texture>(3, 1);
    for (int x = 0; x < 3; ++x)
        picture->SetPixel(x, 0, {1, 0.4f, 0, alphas[x]});
    // Smoothing would mix neighbouring pixels, and the probes would no longer see a single alpha.
    picture->SetSampling({.smooth = false});

    // The same colour as `back`, which the expected values are computed from.
    BuildObject("SveldImage { color: '#336699' }");
    std::vector<std::tuple<QString, Vector2, Color>> probes;
    for (Vector2 corner(20, 20); const auto& [effect, blend] : effects) {
        // Tinted, the picture is (0.8, 0.4, 0). Its grey is 0.299 * 0.8 + 0.587 * 0.4 = 0.474. A
        // quarter turn of the hue with half the saturation and brightness gives (0.2, 0.4, 0.2).
        // Half way to white gives (0.9, 0.7, 0.5).
        for (const auto& [material, source] : materials) {
            const QString look = "materialEffect: Appearance." + effect + "; materialType: " + material;
            SceneObject* box = BuildBox({150, 100}, "SveldRawImage { color: '#CCFFFF'; " + look + " }");
            box->SetAnchoredPosition(corner);
            box->GetComponent<SveldRawImage>()->SetTexture(picture);
            // The three pixels are stretched over 150 units, so each column is 50 wide and is
            // probed in its middle, at 25, 75 and 125.
            for (Vector2 offset(25, 50); const float alpha : alphas) {
                probes.emplace_back(look, corner + offset, blend(source, alpha));
                offset.x += 50;
            }
            // A gap of 20 between boxes. The fourth ends at 680, inside the window's width of 720.
            corner.x += 170;
        }
        corner = {20, corner.y + 120};
    }

    const Texture shot(Screenshot("materials"));
    for (const auto& [look, point, expected] : probes) {
        // The expected colour goes through the 8-bit form as well, since a screenshot holds no
        // finer steps.
        const Color wanted = Color32::From(expected.WithAlpha(1)).ToColor();
        const Color seen = shot.GetPixel(qRound(point.x), qRound(point.y));
        const Color error = seen - wanted;
        // Allows just under four steps of 255 in any channel.
        EXPECT_LT(std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b), std::abs(error.a)}), 0.015f)
            << Format("{0} at {1}: {2} instead of {3}", look, point, seen, wanted).toStdString();
    }
}

}
}
