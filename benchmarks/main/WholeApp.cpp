#include "Figure.h"
#include "Readings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

using namespace Quorvane;

namespace {

constexpr int Starts = 11;
/// The ovals of each start turn at speeds of their own.
constexpr int IdleStarts = 3;
constexpr auto IdleSeconds = "10";
constexpr int PatienceMilliseconds = 240'000;

using Values = std::map<QByteArray, double>;

void Launch(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + "/../" + program, arguments);
}

/// Runs a probe to its end. To its readings is added "start", the instant before its process was made.
Values Run(const QString& probe, const QStringList& arguments = {})
{
    QProcess process;
    Values values{{"start", Readings::Now()}};
    Launch(process, "probes/" + probe, arguments);
    if (!process.waitForFinished(PatienceMilliseconds) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        throw std::runtime_error(probe.toStdString() + " has failed.");
    while (process.canReadLine()) {
        const QByteArrayList words = process.readLine().trimmed().split(' ');
        values.emplace(words.front(), words.back().toDouble());
    }
    return values;
}

/// Returns the options that point the app at the server.
QStringList StartServer(QProcess& server, const QTemporaryDir& folder)
{
    Launch(server, "veltaro-study-server", {"--state", folder.filePath("server")});
    if (!server.waitForReadyRead())
        throw std::runtime_error("The study server has not started.");
    return {"--server", server.readLine().trimmed().split(' ').back(), "--trust",
        folder.filePath("server/certificate.pem")};
}

void ReportRatio(const char* name, double value, double bare, const char* unit, double atMost)
{
    const QString label = QString::asprintf("%s (%.0f %s, bare window %.0f)", name, value, unit, bare);
    ReportFigure(qPrintable(label), value / bare, atMost, "x");
}

/// The app and the bare window take turns, so that both meet the same machine. Returns the bare window's memory.
double MeasureStarts(const QStringList& options)
{
    std::vector<double> bareFrames;
    std::vector<double> bareMemory;
    std::vector<double> firstFrames;
    std::vector<double> homes;
    for (int start = 0; start < Starts; ++start) {
        const Values bare = Run("bare-window");
        const Values app = Run("starting-app", options);
        bareFrames.push_back(bare.at("first-frame") - bare.at("start"));
        bareMemory.push_back(bare.at("memory"));
        firstFrames.push_back(app.at("first-frame") - app.at("start"));
        homes.push_back(app.at("home") - app.at("start"));
    }
    const double bare = Percentile(bareFrames, 50);
    ReportRatio("start to the first frame", Percentile(firstFrames, 50), bare, "ms", 1.3);
    ReportRatio("start to the home screen, logged in", Percentile(homes, 50), bare, "ms", 2.5);
    return Percentile(bareMemory, 50);
}

/// The home screen and the bare window take turns at being left alone.
void MeasureIdle(const QStringList& options)
{
    std::vector<double> bare;
    std::vector<double> app;
    for (int start = 0; start < IdleStarts; ++start) {
        bare.push_back(Run("bare-window", {IdleSeconds}).at("idle-share"));
        app.push_back(Run("starting-app", QStringList(options) << "--idle" << IdleSeconds).at("idle-share"));
    }
    const QString label =
        QString::asprintf("share of a core at the home screen, left alone (bare window %.1f %%)", Percentile(bare, 50));
    ReportFigure(qPrintable(label), Percentile(app, 50), 20, "%");
}

/// The reading after two with its pages of files shared out as they were after ten, so that programs that started or
/// ended in between do not count. Files that the app mapped in between still do.
double AtTheSharingAfterTen(const Values& app)
{
    const double sharing = app.at("memory-after-ten-file-share") / app.at("memory-after-ten-file-pages");
    return app.at("memory-after-two") - app.at("memory-after-two-file-share")
        + sharing * app.at("memory-after-two-file-pages");
}

void ReportStudy(const Values& app, double bareMemory)
{
    ReportRatio("peak memory in ten assignments", app.at("peak-memory"), bareMemory, "MiB", 1.5);
    const double afterTen = app.at("memory-after-ten");
    const double afterTwo = AtTheSharingAfterTen(app);
    const QString growth =
        QString::asprintf("memory after ten assignments against after two (%.0f MiB, %.0f MiB)", afterTen, afterTwo);
    ReportFigure(qPrintable(growth), 100 * (afterTen / afterTwo - 1), 5, "% more");
    ReportFigure("a frame of an exercise, 99th percentile", app.at("frame-work"), 4, "ms");
}

}

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    // Beside the program, since the system's temporary folder may lie in memory.
    const QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/../app-XXXXXX");
    qputenv("XDG_CONFIG_HOME", folder.filePath("config").toUtf8());

    QProcess server;
    const QStringList options = StartServer(server, folder) << "--data-dir" << folder.filePath("data") << "--size"
                                                            << "540x960";
    // In this order: the study leaves the login with which the app then starts.
    const Values study = Run("played-app", options);
    ReportStudy(study, MeasureStarts(options));
    MeasureIdle(options);
    server.terminate();
    server.waitForFinished();
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench-app: %s\n", error.what());
    return EXIT_FAILURE;
}
