#pragma once

#include "host/scene/Scene.h"
#include "support/HostTest.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Layout.h"

namespace Quorvane {

/// The app's layers, and a layout template that shows nothing.
class LayoutFixture : public HostTest {
protected:
    static constexpr auto Pages = "ForegroundLayout";
    static constexpr auto Popups = "Popup";

    static SceneObject* MakeCanvas()
    {
        SceneObject* canvas = SceneObject::Create("Canvas");
        for (const LayoutLayer* layer : LayoutManager::Instance().Layers()) {
            SceneObject* root = SceneObject::Create("Layer", canvas);
            root->SetTag(layer->Tag());
            for (const char* tag : {"FadeOut", "BlockInput", "Display", "FadeIn"})
                SceneObject::Create("SubLayer", root)->SetTag(tag);
        }
        return canvas;
    }

    /// Named, so that Shown() can tell it from others.
    static LayoutDataPtr Make(const QString& name)
    {
        return LayoutManager::Factory().GetLayoutData("TestLayout")->Clone(name);
    }

    static LayoutDataPtr Show(const QString& name, const QString& layer, LayoutTransitionPtr transition = {})
    {
        return LayoutManager::Create(Make(name), layer, std::move(transition));
    }

    /// The layouts in the scene after the next frame, back to front.
    QString Shown()
    {
        Frames();
        QStringList names;
        for (const Layout* layout : Scene::FindComponents<Layout>())
            names += layout->Object()->Name();
        return names.join(' ');
    }

    SceneObject* canvas = MakeCanvas();
    LayoutLayer& pages = *LayoutManager::GetLayer(Pages);
    LayoutLayer& popups = *LayoutManager::GetLayer(Popups);
};

}
