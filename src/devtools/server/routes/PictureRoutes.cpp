/*
 * Draws the pictures of stimuli, training pages and logos on request. The three handlers differ in
 * how they find a Picture, and Image does the rest: it takes the size from the query and the
 * format from the path.
 */
#include "devtools/server/core/Catalog.h"
#include "devtools/server/core/Refusal.h"
#include "devtools/server/pictures/Stimuli.h"
#include "devtools/server/routes/Routes.h"

#include <QBuffer>

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Routes {

namespace {

constexpr int JpegQuality = 92;

Reply Image(const Call& call, const Picture& picture, const QString& version = {})
{
    static const QMap<QString, double> scales{{"Original", 2}, {"Medium", 1.25}, {"Small", 0.75}};
    const QString size = call.request.query.value("imageSize", "Original");
    // The check has to come first, as looking up a missing size in the map would give a scale of
    // 0.
    if (!scales.contains(size))
        throw Refusal::Invalid("imageSize must be Original, Medium or Small.");

    // The API paths have no file ending and so give PNG. Training images follow the ending in
    // their name.
    const bool isJpeg = call.request.path.endsWith(".jpg");
    QBuffer encoded;
    if (!picture.Render(version, scales[size]).save(&encoded, isJpeg ? "JPEG" : "PNG", isJpeg ? JpegQuality : -1))
        throw InvalidOperationException("The picture could not be encoded.");
    return {200, encoded.data(), isJpeg ? "image/jpeg" : "image/png"};
}

Reply GetStimulusImage(const Call& call)
{
    // The arguments are the groups of the route: "pattern-completion", 12 and "Empty" for an empty
    // scene. Fade and face-name routes have no third group, so value(2) gives an empty version
    // there.
    return Image(call, Stimuli::PictureOf(call.arguments[0], call.Id(1)), call.arguments.value(2));
}

Reply GetTrainingImage(const Call& call)
{
    const Json& images = Catalog::Document("training-images");
    // The key is folder and file name together, ending included, such as "en/cat-1.jpg". The route
    // leaves a leading folder out of its argument.
    const auto found = images.find(call.arguments[0].toStdString());
    if (found == images.end())
        throw Refusal::NotFound("image");
    return Image(call, Picture(found->at("picture")), found->value("version", QString()));
}

Reply GetLogo(const Call& call)
{
    return Image(call, Picture(Catalog::ById(Catalog::Document("logos"), call.Id(), "logo").at("picture")));
}

}

void AddPictures(Router& router)
{
    for (const char* path : {"(fade|face-name)/{id}/image",
             "(pattern-separation|repeated-learning|vision-test)/{id}/images/(ImageA|ImageB)",
             "(pattern-completion)/{id}/scenes/(Empty|Full)",
             "(pattern-completion)/{id}/objects/(ObjectA|ObjectB|ObjectCLearning|ObjectCRetrieval)"})
        router.Add(QString("GET /api/v1/paradigms/") + path, GetStimulusImage);
    router.Add("GET /api/v1/studies/logos/{id}", GetLogo);
    // In production these lie on a public web host, below some folder.
    router.AddOpen(R"(GET (?:/[\w-]+)?/(\w\w/[\w-]+\.(?:jpg|png)))", GetTrainingImage);
}

}
