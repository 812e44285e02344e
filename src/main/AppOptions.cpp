/*
 * Declares the command line's options and turns their texts into checked, typed values. Read must
 * use the names that Declare registers. A bad value throws, so a caller never gets options that
 * are half read, and an option that was not given leaves its field empty.
 */
#include "main/AppOptions.h"

#include "host/values/Format.h"
#include "main/FolderCheck.h"

#include <QFile>
#include <QRegularExpression>

namespace Quorvane::Veltaro {
namespace {

constexpr int ShortestSide = 200;
constexpr int LongestSide = 8192;

QUrl ReadServer(const CommandLine& line, const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        throw line.BadValue("server", "an address like https://127.0.0.1:8443");
    return url.adjusted(QUrl::StripTrailingSlash);
}

QByteArray ReadCertificate(const CommandLine& line, const QString& path)
{
    QFile file(path);
    // A file that cannot be opened counts as empty, so the one test below covers both an
    // unreadable file and one without a certificate.
    const QByteArray pem = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!pem.contains("-----BEGIN CERTIFICATE-----"))
        throw line.BadValue("trust", "a readable file with a PEM certificate");
    return pem;
}

/// A full disk is no mistake of the command line: the app opens, and asks for some space.
QString ReadDataFolder(const QString& path)
{
    if (const auto refusal = TryWriting(path); refusal && !refusal->isFull)
        throw UsageException(
            Format("--data-dir needs a folder that can be written, and '{0}' cannot: {1}.", path, refusal->reason));
    return path;
}

QSize ReadSize(const CommandLine& line, const QString& text)
{
    // Without a match the captured texts are empty and read as 0, as does a number too big for an
    // int. The check of the shortest side then refuses them all.
    const auto sides = QRegularExpression(R"(^(\d+)x(\d+)$)").match(text);
    const QSize size(sides.captured(1).toInt(), sides.captured(2).toInt());
    // Given a braced list, minmax returns copies, so nothing here refers to the temporary widths
    // and heights. For 720x1280, 720 is held against the lower limit and 1280 against the upper,
    // whichever way round they were given.
    const auto [shorter, longer] = std::minmax({size.width(), size.height()});
    if (shorter < ShortestSide || longer > LongestSide)
        throw line.BadValue("size", "a size like 720x1280");
    return size;
}

}

void AppOptions::Declare(CommandLine& line)
{
    line.AddOption("server", "URL", "Use this backend, also for the training images and the connection check.");
    line.AddOption("trust", "CERT.pem", "Trust one more certificate authority. Every check stays on.");
    line.AddOption("data-dir", "DIR", "Keep settings, pending answers and pictures in this folder.");
    line.AddOption("size", "WxH", "The size of the window, such as 720x1280.");
    line.AddOption("log", {}, "Write the log to standard error.");
}

AppOptions AppOptions::Read(const CommandLine& line)
{
    // This option is a switch without a value, so its presence is all that counts.
    AppOptions options{.logsToStandardError = line.Has("log")};
    if (const auto path = line.Text("data-dir"))
        options.dataFolder = ReadDataFolder(*path);
    if (const auto text = line.Text("server"))
        options.server = ReadServer(line, *text);
    if (const auto path = line.Text("trust"))
        options.trustedCertificate = ReadCertificate(line, *path);
    if (const auto text = line.Text("size"))
        options.size = ReadSize(line, *text);
    return options;
}

}
