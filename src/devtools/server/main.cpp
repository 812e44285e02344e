/*
 * Starts the study server from the command line and keeps it running until SIGINT or SIGTERM
 * arrives. The server's address and each mail it sends are printed as lines on standard output.
 * The main thread does nothing but wait for a signal once the server is up.
 */
#include "devtools/server/StudyServer.h"
#include "host/app/CommandLine.h"

#include <QGuiApplication>

#include <csignal>
#include <iostream>

using namespace Quorvane;
using namespace Quorvane::Veltaro::Server;

namespace {

void Print(const QString& line)
{
    // endl flushes, so a program that reads the output through a pipe gets each line at once.
    std::cout << line.toStdString() << std::endl;
}

int Serve(const CommandLine& options, int argc, char** argv)
{
    const int port = options.Integer("port", 0, 65535).value_or(0);
    const auto folder = options.Text("state");
    if (!folder)
        throw UsageException("--state is required.");

    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Lettering in pictures needs fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const auto printMail = [](const Mail& mail) {
        Print("mail to " + mail.to + ": " + mail.subject + ": " + mail.content);
    };
    const StudyServer server({.folder = *folder, .port = port, .onMail = printMail});
    Print("listening " + server.Url());

    int ending = 0;
    // sigwait returns 0 when one of the signals has arrived, which makes that a successful end.
    // Returning also destroys the server and then the application, in reverse order of their
    // making.
    return sigwait(&endings, &ending);
}

}

int main(int argc, char** argv)
{
    CommandLine options("veltaro-study-server", "A local backend with a demo study, for trying and testing Veltaro.");
    options.AddOption("port", "N", "The port on 127.0.0.1. The default, 0, takes any free one.");
    options.AddOption("state", "DIR", "The folder for certificate.pem, answers.jsonl, accounts and bug reports.");
    return options.Run(argc, argv, [&] { return Serve(options, argc, argv); });
}
