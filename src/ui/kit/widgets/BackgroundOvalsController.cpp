#include "ui/kit/widgets/BackgroundOvalsController.h"

#include "host/app/Screen.h"
#include "host/app/Templates.h"
#include "host/frames/FrameLoop.h"
#include "host/scene/Scene.h"
#include "ui/framework/resolution/ResolutionMonitor.h"

#include <QQuaternion>

#include <ranges>

namespace Quorvane::Veltaro {
namespace {

/// How far the rim of an oval may turn, in pixels, before it is drawn again. Less is not seen on these faint shapes,
/// and a whole repaint for it would keep the window drawing sixty times a second.
constexpr float RimStepPixels = 3;
/// How much a colour channel of an oval may change on the screen, in steps of 255, before it is drawn again. Near
/// white, as these pale ovals are, the eye tells apart no less than two or three.
constexpr float ColorStepLevels = 2;
/// The steepest change of a colour channel with the hue, per turn: a channel climbs or falls across a sixth of it.
constexpr float HueSlope = 6;

/// Turns the direction evenly, and changes the length linearly.
Vector3 Slerp(Vector3 from, Vector3 to, float fraction)
{
    const QVector3D start(from.x, from.y, from.z);
    const QVector3D end(to.x, to.y, to.z);
    const QQuaternion turn = QQuaternion::slerp({}, QQuaternion::rotationTo(start, end), fraction);
    const QVector3D result = turn * start.normalized() * std::lerp(start.length(), end.length(), fraction);
    return {result.x(), result.y(), result.z()};
}

/// The hue as the material takes it, from 0 to 1.
Vector3 Wrapped(Vector3 color)
{
    color.x = std::fmod(color.x + 1, 1.0f);
    return color;
}

void ShowColor(SveldImage& image, Vector3 color)
{
    for (int index : {0, 1, 2})
        image.SetMaterialProperty(index, color[index]);
}

/// The shorter way round, in degrees or in turns.
float Between(float from, float to, float turn)
{
    const float apart = std::fmod(std::abs(to - from), turn);
    return std::min(apart, turn - apart);
}

/// Half the longer side on the screen: the farthest that the rim of an oval lies from its centre.
float ReachOf(const SceneObject& object)
{
    const auto corners = object.WorldCorners();
    return std::max(Vector2::Distance(corners[0], corners[1]), Vector2::Distance(corners[1], corners[2])) / 2;
}

bool IsOpaqueScreen(const SceneObject& object)
{
    const auto* image = object.GetComponent<Image>();
    if (!image || !image->IsEnabled() || image->GetSprite() || image->Radius() > 0 || image->Outline() > 0
        || (image->GetColor() * image->Tint()).a < 1)
        return false;
    const auto corners = object.WorldCorners();
    const Vector2 gap = Screen::Size() - corners[2];
    return std::max({corners[0].x, corners[0].y, gap.x, gap.y}) < 0.5f;
}

enum class Found { Nothing, Cover, Limit };

/// Searches from the front, and no further back than `limit`.
Found FindCover(const SceneObject& object, const SceneObject* limit)
{
    if (&object == limit)
        return Found::Limit;
    if (!object.IsActiveSelf() || object.opacity() < 1)
        return Found::Nothing;
    for (const SceneObject* child : object.Children() | std::views::reverse) {
        if (const Found found = FindCover(*child, limit); found != Found::Nothing)
            return found;
    }
    return object.Size().y + 1 > Screen::Size().y && IsOpaqueScreen(object) ? Found::Cover : Found::Nothing;
}

}

void BackgroundOvalsController::OnResolutionChanged()
{
    const float scale = ResolutionMonitor::CurrentResolution().y / ResolutionMonitor::OptimizedResolutionFallback().y;
    for (const OvalData& oval : _ovals) {
        if (oval.Image && oval.Image->GetSprite())
            oval.Image->Object()->SetSizeDelta(oval.Image->GetSprite()->Size() * scale * oval.CustomScale);
    }
}

void BackgroundOvalsController::OnStart()
{
    for (const QString& sprite : _ovalSprites)
        AddOval(sprite);
    OnResolutionChanged();
}

void BackgroundOvalsController::OnUpdate()
{
    if (FindCover(Scene::Root(), Object()) == Found::Cover)
        return;
    bool isBehind = false;
    for (OvalData& oval : _ovals) {
        if (oval.Image) {
            Animate(oval, FrameLoop::DeltaTime());
            isBehind = isBehind || IsBehind(oval);
        }
    }
    // The others are shown with it, since the window is drawn anew anyway.
    for (OvalData& oval : _ovals) {
        if (isBehind && oval.Image)
            Show(oval);
    }
}

void BackgroundOvalsController::AddOval(const QString& sprite)
{
    auto* image = Templates::Instantiate(*_ovalImagePrefab, Object())->GetComponent<SveldImage>();
    if (!image)
        throw InvalidOperationException("The ovals of " + ToString() + " need a SveldImage.");
    const Vector2 anchor(Random::Value(), Random::Value());
    image->Object()->SetPlacement(anchor, anchor, {}, {});
    image->LoadSprite(sprite);
    image->SetColor(_baseColor);
    const Vector3 color = Wrapped(RandomColor(Random::Value()));

    const float speed = _rotationSpeed.GetRandom() * (Random::Value() < 0.5f ? -1 : 1);
    const float angle = image->Object()->Angle();
    OvalData& oval = _ovals.emplace_back(OvalData{
        .Image = image, .RotationSpeed = speed, .CustomScale = _size.GetRandom(), .Angle = angle, .Color = color});
    Show(oval);
    StartColorAnimation(oval);
}

Vector3 BackgroundOvalsController::RandomColor(float hue) const
{
    return {hue, _saturation.GetRandom(), _brightness.GetRandom()};
}

void BackgroundOvalsController::StartColorAnimation(OvalData& oval) const
{
    oval.StartColor = oval.Color;
    oval.TargetColor = RandomColor(Random::FloatRange(-0.5f, 1.5f));
    oval.Elapsed = 0;
    oval.Duration = _colorAnimationSpeed.GetRandom();
}

void BackgroundOvalsController::Animate(OvalData& oval, float seconds) const
{
    oval.Angle = std::fmod(oval.Angle + oval.RotationSpeed * seconds, 360.0f);
    oval.Elapsed += seconds;
    if (oval.Elapsed > oval.Duration)
        StartColorAnimation(oval);
    else
        oval.Color = Wrapped(Slerp(oval.StartColor, oval.TargetColor, oval.Elapsed / oval.Duration));
}

bool BackgroundOvalsController::IsBehind(const OvalData& oval)
{
    const float turned = qDegreesToRadians(Between(oval.ShownAngle, oval.Angle, 360));
    if (turned * ReachOf(*oval.Image->Object()) >= RimStepPixels)
        return true;
    // Saturation and brightness multiply the picture's own, which are at most 1. Of a change in the oval's colour only
    // its alpha reaches the screen.
    const Vector3 change = oval.Color - oval.ShownColor;
    const float shade =
        HueSlope * Between(oval.ShownColor.x, oval.Color.x, 1) + std::abs(change.y) + std::abs(change.z);
    return shade * oval.Image->GetColor().a * 255 >= ColorStepLevels;
}

void BackgroundOvalsController::Show(OvalData& oval)
{
    oval.Image->Object()->SetAngle(oval.ShownAngle = oval.Angle);
    ShowColor(*oval.Image, oval.ShownColor = oval.Color);
}

}
