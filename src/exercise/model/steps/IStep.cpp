/*
 * Default behaviour for steps: loading ends at once, and unloading releases the textures present,
 * whatever `force` says.
 */
#include "exercise/model/steps/IStep.h"

namespace Quorvane::Veltaro {

Routine IStep::LoadMetaDataRoutine(LoadRetriesPtr)
{
    co_return;
}

void IStep::Unload(bool)
{
    for (const ImageInfoPtr& image : GetAllImageInfo()) {
        if (image->Texture())
            image->UnloadTexture();
    }
}

}
