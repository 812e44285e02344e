#pragma once

#include "foundation/values/FloatRange.h"
#include "ui/framework/graphics/SveldImage.h"

#include <QQmlComponent>

namespace Quorvane::Veltaro {

/// Scatters ovals over its object, which turn slowly and drift in colour. They rest while an opaque picture covers
/// the screen, so that a still page is not repainted for their sake.
///
/// Their motion runs on in every frame, but it is shown only once it has come far enough to be seen, and then for all
/// ovals at once: each repaint of the window costs the same, however little has changed.
class BackgroundOvalsController : public Component, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    /// Holds a SveldImage with the hue, saturation and brightness material.
    Q_PROPERTY(QQmlComponent* ovalImagePrefab MEMBER _ovalImagePrefab REQUIRED)
    Q_PROPERTY(QStringList ovalSprites MEMBER _ovalSprites)
    Q_PROPERTY(QColor baseColor MEMBER _baseColor)

public:
    void OnResolutionChanged() override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    /// Its colours are hue, saturation and brightness. Angle and Color are where the motion is now; the image shows
    /// ShownAngle and ShownColor.
    struct OvalData {
        Ref<SveldImage> Image;
        float RotationSpeed = 0;
        float CustomScale = 1;
        float Angle = 0;
        Vector3 Color;
        Vector3 StartColor;
        Vector3 TargetColor;
        float Elapsed = 0;
        float Duration = 0;
        float ShownAngle = 0;
        Vector3 ShownColor;
    };

    void AddOval(const QString& sprite);
    Vector3 RandomColor(float hue) const;
    void StartColorAnimation(OvalData& oval) const;
    void Animate(OvalData& oval, float seconds) const;
    /// Whether the image has fallen a visible step behind the motion.
    static bool IsBehind(const OvalData& oval);
    static void Show(OvalData& oval);

    QQmlComponent* _ovalImagePrefab = nullptr;
    QStringList _ovalSprites;
    QColor _baseColor = Qt::white;
    /// Degrees a second.
    FloatRange _rotationSpeed{1, 10};
    FloatRange _size{1.75f, 2.25f};
    FloatRange _saturation{0.5f, 1.5f};
    FloatRange _brightness{0.75f, 1};
    /// Seconds a colour change.
    FloatRange _colorAnimationSpeed{3, 30};
    std::vector<OvalData> _ovals;
};

}
