#pragma once

#include "host/values/Color.h"

#include <QImage>

#include <memory>

namespace Quorvane {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture with the way it is sampled. Pixel rows count from the bottom. It can be made on any thread.
class Texture {
public:
    struct Sampling {
        bool smooth = true;
        bool repeats = false;
        bool mipmaps = false;
        int anisotropy = 1;

        bool operator==(const Sampling&) const = default;
    };

    explicit Texture(QImage image, QString name = {});
    /// Transparent.
    Texture(int width, int height);

    /// Null when the bytes are no PNG or JPEG picture.
    static TexturePtr Decode(const QByteArray& bytes);
    /// Raises IOException when the picture is empty.
    QByteArray EncodeToPng() const;

    const QImage& Pixels() const { return _image; }
    int Width() const { return _image.width(); }
    int Height() const { return _image.height(); }
    Color GetPixel(int x, int y) const { return _image.pixelColor(x, Height() - 1 - y); }
    void SetPixel(int x, int y, Color color) { _image.setPixelColor(x, Height() - 1 - y, color); }

    const QString& Name() const { return _name; }
    void SetName(QString name) { _name = std::move(name); }
    const Sampling& GetSampling() const { return _sampling; }
    void SetSampling(Sampling sampling) { _sampling = sampling; }

private:
    QImage _image;
    QString _name;
    Sampling _sampling;
};

}
