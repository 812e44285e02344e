/*
 * Parses a program's options and turns the outcome into an exit status. Options and the argument
 * are added first; Run then parses and calls the body, which reads values through the typed
 * getters. Those return nullopt for an option that was not given and throw UsageException for a
 * bad value, which Run catches and prints.
 */
#include "host/app/CommandLine.h"

#include "host/values/Format.h"

#include <cstdio>

namespace Quorvane {

namespace {

constexpr int UsageStatus = 2;

}

CommandLine::CommandLine(QString program, QString description)
    : _program(std::move(program))
    , _description(std::move(description))
{
    // Makes -help mean --help instead of the four short options h, e, l and p.
    _parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    AddOption("help", {}, "Print this text.");
}

void CommandLine::AddOption(const QString& name, const QString& valueName, const QString& help)
{
    _parser.addOption({name, help, valueName});
    _helpRows.emplace_back("--" + name + ' ' + valueName, help);
}

void CommandLine::AddArgument(const QString& name, const QString& help)
{
    _argumentName = name;
    _helpRows.emplace_back(name, help);
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<int()>& body)
{
    try {
        // Parsing comes before the help check, so a bad option beside --help is still a usage
        // error.
        Parse(argc, argv);
        if (!Has("help"))
            return body();
        PrintHelp();
        return EXIT_SUCCESS;
    } catch (const UsageException& error) {
        // Caught ahead of the general handler, so that mistakes in the call keep their own status.
        std::fprintf(stderr, "%s: %s See --help.\n", qUtf8Printable(_program), error.what());
        return UsageStatus;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(_program), error.what());
        return EXIT_FAILURE;
    }
}

std::optional<QString> CommandLine::Text(const QString& name) const
{
    if (!Has(name))
        return std::nullopt;
    // Catches "--name=", which sets the option but leaves its value empty.
    if (_parser.value(name).isEmpty())
        throw BadValue(name, "a value");
    return _parser.value(name);
}

std::optional<int> CommandLine::Integer(const QString& name, int minimum, int maximum) const
{
    if (!Has(name))
        return std::nullopt;
    bool isNumber = false;
    const int value = _parser.value(name).toInt(&isNumber);
    // Both limits are allowed: for 1 to 10, "10" passes, while "11" and "2.5" are refused.
    if (!isNumber || value < minimum || value > maximum)
        throw BadValue(name, Format("a whole number from {0} to {1}", minimum, maximum));
    return value;
}

std::optional<double> CommandLine::Number(const QString& name, double minimum, double maximum) const
{
    if (!Has(name))
        return std::nullopt;
    bool isNumber = false;
    const double value = _parser.value(name).toDouble(&isNumber);
    // Written as a negated test so that NaN, which fails these comparisons, is refused.
    if (!isNumber || !(value >= minimum && value <= maximum))
        throw BadValue(name, Format("a number from {0} to {1}", minimum, maximum));
    return value;
}

std::optional<QString> CommandLine::Argument() const
{
    const QStringList arguments = _parser.positionalArguments();
    return arguments.isEmpty() ? std::nullopt : std::optional(arguments.first());
}

UsageException CommandLine::BadValue(const QString& name, const QString& expected) const
{
    return UsageException(Format("--{0} needs {1}, not '{2}'.", name, expected, _parser.value(name)));
}

void CommandLine::Parse(int argc, const char* const* argv)
{
    // The parser takes the first word for the program's name, so argv[0] goes in too.
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words += QString::fromLocal8Bit(argv[i]);
    if (!_parser.parse(words))
        throw UsageException(_parser.errorText());

    const QStringList arguments = _parser.positionalArguments();
    const int allowed = _argumentName.isEmpty() ? 0 : 1;
    // With one argument allowed, index 1 is the first one too many; with none, index 0 is.
    if (arguments.size() > allowed)
        throw UsageException(Format("Unexpected argument '{0}'.", arguments[allowed]));
}

void CommandLine::PrintHelp() const
{
    // The widest row sets the column: if it has 10 characters, each row is padded to 12 and the
    // help texts line up.
    qsizetype width = 0;
    for (const auto& [syntax, help] : _helpRows)
        width = std::max(width, syntax.size());

    const QString argument = _argumentName.isEmpty() ? QString() : " [" + _argumentName + ']';
    QString text = Format("Usage: {0} [options]{1}\n{2}\n\n", _program, argument, _description);
    for (const auto& [syntax, help] : _helpRows)
        text += "  " + syntax.leftJustified(width + 2) + help + '\n';
    std::fputs(qUtf8Printable(text), stdout);
}

}
