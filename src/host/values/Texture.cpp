/*
 * Carries pictures between encoded bytes and a QImage. Failure shows differently in each
 * direction: Decode turns a null image into a null pointer, and EncodeToPng turns a failed save
 * into an exception.
 */
#include "host/values/Texture.h"

#include "host/core/Exception.h"

#include <QBuffer>

namespace Quorvane {

Texture::Texture(QImage image, QString name)
    : _image(std::move(image))
    , _name(std::move(name))
{
}

Texture::Texture(int width, int height)
    : _image(width, height, QImage::Format_RGBA8888)
{
    // QImage leaves the pixels of a new picture uninitialised.
    _image.fill(Qt::transparent);
}

TexturePtr Texture::Decode(const QByteArray& bytes)
{
    // Naming the format keeps downloaded bytes away from Qt's other decoders; SVG can load files.
    QImage image = QImage::fromData(bytes, bytes.startsWith("\x89PNG") ? "PNG" : "JPEG");
    return image.isNull() ? nullptr : std::make_shared<Texture>(std::move(image));
}

QByteArray Texture::EncodeToPng() const
{
    // The buffer need not be opened first, as save opens a closed device for writing.
    QBuffer buffer;
    if (!_image.save(&buffer, "PNG"))
        throw IOException("The texture could not be encoded as PNG.");
    return buffer.data();
}

}
