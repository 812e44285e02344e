#pragma once

#include "host/core/Exception.h"

#include <QCommandLineParser>

#include <functional>
#include <optional>

namespace Quorvane {

/// A mistake on the command line. The message is one line for the person who typed it.
VELTARO_EXCEPTION(UsageException, Exception);

/// The options of a program, and the way all programs treat `--help`, bad options and errors.
/// It needs no application object, so help and mistakes are answered without a display.
class CommandLine {
public:
    CommandLine(QString program, QString description);

    /// Without a `valueName` the option is a switch.
    void AddOption(const QString& name, const QString& valueName, const QString& help);
    /// Allows one argument that is no option.
    void AddArgument(const QString& name, const QString& help);

    /// Parses, calls `body` and returns its exit status. Help gives 0 without calling it. A UsageException, also
    /// one raised by `body`, gives one line on standard error and 2; any other error gives one line and 1.
    int Run(int argc, const char* const* argv, const std::function<int()>& body);

    bool Has(const QString& name) const { return _parser.isSet(name); }
    std::optional<QString> Text(const QString& name) const;
    /// Raise UsageException for a value that is no such number.
    std::optional<int> Integer(const QString& name, int minimum, int maximum) const;
    std::optional<double> Number(const QString& name, double minimum, double maximum) const;
    std::optional<QString> Argument() const;

    /// The error to raise for an option whose value is not `expected`, such as "a size like 720x1280".
    UsageException BadValue(const QString& name, const QString& expected) const;

private:
    void Parse(int argc, const char* const* argv);
    void PrintHelp() const;

    QString _program;
    QString _description;
    QString _argumentName;
    std::vector<std::pair<QString, QString>> _helpRows;
    QCommandLineParser _parser;
};

}
