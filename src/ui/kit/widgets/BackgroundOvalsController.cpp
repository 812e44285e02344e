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

/// Turns the direction evenly, and changes the length linearly.
Vector3 Slerp(Vector3 from, Vector3 to, float fraction)
{
    const QVector3D start(from.x, from.y, from.z);
    const QVector3D end(to.x, to.y, to.z);
    const QQuaternion turn = QQuaternion::slerp({}, QQuaternion::rotationTo(start, end), fraction);
    const QVector3D result = turn * start.normalized() * std::lerp(start.length(), end.length(), fraction);
    return {result.x(), result.y(), result.z()};
}

void ShowColor(SveldImage& image, Vector3 color)
{
    color.x = std::fmod(color.x + 1, 1.0f);
    for (int index : {0, 1, 2})
        image.SetMaterialProperty(index, color[index]);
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
    for (OvalData& oval : _ovals) {
        if (oval.Image)
            Animate(oval, FrameLoop::DeltaTime());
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
    ShowColor(*image, RandomColor(Random::Value()));

    const float speed = _rotationSpeed.GetRandom() * (Random::Value() < 0.5f ? -1 : 1);
    StartColorAnimation(_ovals.emplace_back(OvalData{image, speed, _size.GetRandom()}));
}

Vector3 BackgroundOvalsController::RandomColor(float hue) const
{
    return {hue, _saturation.GetRandom(), _brightness.GetRandom()};
}

void BackgroundOvalsController::StartColorAnimation(OvalData& oval) const
{
    for (int index : {0, 1, 2})
        oval.StartColor[index] = oval.Image->GetMaterialPropertyValue(index);
    oval.TargetColor = RandomColor(Random::FloatRange(-0.5f, 1.5f));
    oval.Elapsed = 0;
    oval.Duration = _colorAnimationSpeed.GetRandom();
}

void BackgroundOvalsController::Animate(OvalData& oval, float seconds) const
{
    SceneObject* object = oval.Image->Object();
    object->SetAngle(std::fmod(object->Angle() + oval.RotationSpeed * seconds, 360.0f));
    oval.Elapsed += seconds;
    if (oval.Elapsed > oval.Duration)
        StartColorAnimation(oval);
    else
        ShowColor(*oval.Image, Slerp(oval.StartColor, oval.TargetColor, oval.Elapsed / oval.Duration));
}

}
