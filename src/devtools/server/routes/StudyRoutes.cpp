/*
 * Answers study requests from the catalog, passing on picked or reshaped members of a study's
 * document rather than the document as it is stored.
 */
#include "devtools/server/core/Catalog.h"
#include "devtools/server/routes/Routes.h"

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Routes {

namespace {

Reply GetStudy(const Call& call)
{
    const Json& study = Catalog::Study(call.Id());
    return call.Ok(
        Pick(study, {"id", "code", "title", "description", "isCitizenScience", "companion", "supportedLanguages"}));
}

Reply GetContact(const Call& call)
{
    // Clients get the contact with the id they asked for, which is merged in here from the call.
    return call.Ok(Merged(Catalog::Study(call.Id()).at("contact"), {{"studyId", call.Id()}}));
}

Reply GetLogos(const Call& call)
{
    // Made an array at once, so that a study with an empty logo list answers [] and not null.
    Json logos = Json::array();
    for (const Json& id : Catalog::Study(call.Id()).at("logos"))
        logos.push_back({{"id", id}, {"contentType", "image/png"}});
    return call.Ok(logos);
}

}

// The stored "companion" goes out as "hasCompanion" here, while GetStudy passes it on under its
// stored name.
Json StudyInfo(int studyId)
{
    const Json& study = Catalog::Study(studyId);
    return Merged(
        Pick(study, {"id", "title", "isCitizenScience", "termsRequired"}), {{"hasCompanion", study.at("companion")}});
}

void AddStudies(Router& router)
{
    router.Add("GET /api/v1/Studies/{id}", GetStudy);
    router.Add("GET /api/v1/studies/contact/{id}", GetContact);
    router.Add("GET /api/v1/studies/{id}/logos", GetLogos);
}

}
