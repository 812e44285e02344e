#pragma once

#include "devtools/server/pictures/Picture.h"

/// The stimuli of data/stimuli.json. A paradigm is named by its word in addresses, such as "face-name".
namespace Quorvane::Veltaro::Server::Stimuli {

/// The records of the stimuli with these ids, with the areas and positions that their pictures give.
Json Records(const QString& paradigm, const Json& ids);
Picture PictureOf(const QString& paradigm, int id);

}
