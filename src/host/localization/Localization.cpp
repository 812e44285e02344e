#include "host/localization/Localization.h"

#include "host/app/Assets.h"
#include "host/app/Device.h"
#include "host/core/HostLog.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/scene/Scene.h"

#include <QLocale>

namespace Quorvane::Localization {
namespace {

struct Store : Tracked {
    TranslationTable table;
    /// Kept while the table lacks that language, since the next one may have it.
    QString chosenCode;
    std::optional<int> language;

    /// With `anyRegion`, `code` is just the part before the hyphen.
    std::optional<int> Find(const QString& code, bool anyRegion = false) const
    {
        for (int place = 0; const auto& each : table.Languages()) {
            const QString offered = anyRegion ? each.code.section(u'-', 0, 0) : each.code;
            if (each.isEnabled && !code.isEmpty() && offered.compare(code, Qt::CaseInsensitive) == 0)
                return place;
            ++place;
        }
        return std::nullopt;
    }

    std::optional<int> BestLanguage() const
    {
        const QString device = QLocale().name().replace(u'_', u'-');
        for (const auto found : {Find(chosenCode), Find(device), Find(device.section(u'-', 0, 0), true)}) {
            if (found)
                return found;
        }
        const auto& all = table.Languages();
        const auto first = std::ranges::find(all, true, &TranslationTable::Language::isEnabled);
        return first == all.end() ? std::nullopt : std::optional<int>(first - all.begin());
    }
};

QString ChoiceFile()
{
    return DataFolder::Path("language.txt");
}

Store& Loaded()
{
    static std::optional<Store> store;
    if (store)
        return *store;

    store.emplace();
    Scene::Cleared().Connect(&*store, [] { store.reset(); });
    for (const QString& asset : Assets::List("translations"))
        store->table.Merge(QString::fromUtf8(*Assets::Read(asset)));
    if (Files::Exists(ChoiceFile()))
        Guarded([] { store->chosenCode = QString::fromUtf8(Files::Read(ChoiceFile())).trimmed(); });
    store->language = store->BestLanguage();
    return *store;
}

}

const TranslationTable& Table()
{
    return Loaded().table;
}

bool Import(QStringView text, ImportMode mode)
{
    Store& store = Loaded();
    TranslationTable table = mode == ImportMode::Merge ? store.table : TranslationTable();
    if (!table.Merge(text) || table.Languages().empty())
        return false;
    store.table = std::move(table);
    store.language = store.BestLanguage();
    return true;
}

QString CurrentLanguageCode()
{
    const Store& store = Loaded();
    return store.language ? store.table.Languages()[*store.language].code : QString();
}

void SetCurrentLanguageCode(const QString& code)
{
    Store& store = Loaded();
    const auto language = store.Find(code);
    if (!language)
        return;
    store.language = language;
    store.chosenCode = code;
    // A full disk must not keep anyone from reading the app in their language.
    Guarded([&code] { Files::Write(ChoiceFile(), code.toUtf8()); });
}

std::optional<QString> Translate(const QString& key)
{
    const Store& store = Loaded();
    const QString variant = Device::Current().kind == DeviceKind::Handheld ? "Touch" : "";
    return store.language ? store.table.Translate(key, *store.language, variant) : std::nullopt;
}

}
