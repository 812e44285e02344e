#include "devtools/scenes/DeveloperScenes.h"

#include "devtools/scenes/LayoutTester.h"
#include "host/files/DataFolder.h"
#include "rest/client/ApiClient.h"

namespace Quorvane::Veltaro::DeveloperScenes {
namespace {

auto LayoutSample(LayoutTester::Sample sample)
{
    return [sample](AppShell&) { SceneObject::Create("LayoutTester")->AddComponent<LayoutTester>(sample); };
}

}

const std::vector<Entry>& All()
{
    static const std::vector<Entry> scenes{
        {"layout-login-choice", LayoutSample(&LayoutTester::TestButtonHeader)},
        {"layout-contact", LayoutSample(&LayoutTester::TestContactSlider)},
    };
    return scenes;
}

const Entry& Find(const QString& name)
{
    const auto found = std::ranges::find(All(), name, &Entry::name);
    if (found == All().end())
        throw UsageException(Format("There is no scene '{0}'. --list names them.", name));
    return *found;
}

AppOptions Isolated(AppOptions options)
{
    if (!options.server)
        options.server = QUrl(Api::ApiClient::PlaceholderBasePath);
    if (!options.dataFolder)
        options.dataFolder = DataFolder::Path() + "-scenes";
    return options;
}

}
