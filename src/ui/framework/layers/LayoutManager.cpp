/*
 * Resolves a layer tag to a LayoutLayer and passes the request on to it, so callers need only the
 * tag. GetLayer does the lookup for the show, close and navigate calls, which turn its null into
 * their own null or false result.
 */
#include "ui/framework/layers/LayoutManager.h"

#include "host/core/HostLog.h"

namespace Quorvane::SveldLayout {

SubLayerTags LayoutManager::GetSubLayerTags() const
{
    return {_transitionInLayerTag, _displayLayerTag, _transitionOutLayerTag, _blockInputLayerTag};
}

// The search follows list order, so when two layers share a tag the first one is used.
LayoutLayer* LayoutManager::GetLayer(const QString& tag)
{
    for (LayoutLayer* layer : Instance().Layers()) {
        if (layer->Tag() == tag)
            return layer;
    }
    HostLog::Error(Format("Could not find a Layout Layer with tag '{0}'.", tag));
    return nullptr;
}

LayoutDataPtr LayoutManager::Create(const QString& layoutId, const QString& parentTag, LayoutTransitionPtr transition)
{
    // The template is looked up before the tag, so the factory is asked even when no layer has
    // that tag.
    return Create(Factory().GetLayoutData(layoutId), parentTag, std::move(transition));
}

LayoutDataPtr LayoutManager::Create(LayoutDataPtr layout, const QString& layerTag, LayoutTransitionPtr transition)
{
    LayoutLayer* layer = GetLayer(layerTag);
    // A null layout ends here without an error line of its own; GetLayer has already reported an
    // unknown tag.
    if (!layer || !layout)
        return nullptr;
    layer->Create(layout, std::move(transition));
    return layout;
}

bool LayoutManager::Close(const QString& layerTag, LayoutTransitionPtr transition)
{
    LayoutLayer* layer = GetLayer(layerTag);
    return layer && layer->CloseLatestLayout(std::move(transition));
}

LayoutDataPtr LayoutManager::NavigateBack(const QString& layerTag)
{
    LayoutLayer* layer = GetLayer(layerTag);
    return layer ? layer->NavigateBack() : nullptr;
}

bool LayoutManager::CanNavigateBack(const QString& layerTag)
{
    const LayoutLayer* layer = GetLayer(layerTag);
    return layer && layer->CanNavigateBack();
}

void LayoutManager::ClearNavigationHistory(bool keepCurrent, const QString& layerTag)
{
    if (LayoutLayer* layer = GetLayer(layerTag))
        layer->ClearNavigationHistory(keepCurrent);
}

}
