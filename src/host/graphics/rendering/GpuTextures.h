#pragma once

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

#include <memory>

/// For the render thread.
namespace Quorvane::GpuTextures {

/// Everyone who draws the same pixels shares one texture, which is freed with its last user.
std::shared_ptr<QSGTexture> Acquire(
    QQuickWindow& window, const QImage& pixels, QQuickWindow::CreateTextureOptions options);

/// How many there are. It can be asked from any thread.
int Count();

}
