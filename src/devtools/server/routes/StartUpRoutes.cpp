/*
 * Serves the version document and one CSV table joined from the translation assets, with a tag
 * hashed from the table so that a client holding the current one gets a bare 304 in place of the
 * text.
 */
#include "devtools/server/core/Catalog.h"
#include "devtools/server/routes/Routes.h"
#include "host/app/Assets.h"
#include "host/core/Exception.h"

#include <QCryptographicHash>

#include <nlohmann/json.hpp>

namespace Quorvane::Veltaro::Server::Routes {

namespace {

/// The app's own translation files as one table.
QByteArray LocalizationTable()
{
    QByteArray table;
    for (const QString& name : Assets::List("translations").filter(QRegularExpression(R"(\.csv$)"))) {
        // Trimming and then adding one line break keeps the last row of a file from running into
        // the first row of the next.
        const QByteArray text = Assets::Read(name).value().trimmed() + '\n';
        // The header keeps its line break, so that "key,en" does not pass as the start of
        // "key,en,de".
        const QByteArray header = text.first(text.indexOf('\n') + 1);
        if (table.isEmpty())
            table = header;
        if (!table.startsWith(header))
            throw FormatException(name + " has other columns than the files before it.");
        table += text.sliced(header.size());
    }
    return table;
}

Reply GetLocalization(const Call& call)
{
    const QByteArray table = LocalizationTable();
    // The app reads the tag as a 64-bit number, and sends 0 when it has no table.
    const QByteArray digest = QCryptographicHash::hash(table, QCryptographicHash::Sha256).first(6).toHex();
    // Six bytes are 48 bits and fit a signed 64-bit number. Adding 1 keeps a real table off the 0
    // that means none: a digest of twelve zeros gives the tag "1".
    const QString tag = '"' + QString::number(digest.toLongLong(nullptr, 16) + 1) + '"';
    if (call.request.Header("If-None-Match") == tag)
        return {.status = 304, .headers = {{"ETag", tag}}};
    return {200, table, "text/csv; charset=utf-8", {{"ETag", tag}}};
}

}

void AddStartUp(Router& router)
{
    router.AddOpen("GET /api/v1/Version", [](const Call& call) { return call.Ok(Catalog::Document("version")); });
    router.AddOpen("GET /api/v1/Localization/ui", GetLocalization);
}

}
