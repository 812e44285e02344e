#pragma once

#include "host/core/Exception.h"
#include "host/values/Color.h"

#include <vector>

namespace Quorvane::Veltaro::Api {

enum class AuthMode { None, Basic };

/// How a tool logs in to fetch the backend's API schema. The project holds no values for it.
struct Authentication {
    AuthMode Mode = AuthMode::None;
    QString UserName;
    QString Password;

    QString GetAuthHeaderValue() const
    {
        if (Mode == AuthMode::None)
            return {};
        if (Mode != AuthMode::Basic)
            throw NotImplementedException("This authentication mode is not supported.");
        QByteArray ascii;
        for (const QChar letter : QString(UserName + ":" + Password))
            ascii += letter.unicode() < 128 ? letter.toLatin1() : '?';
        return "Basic " + QString::fromLatin1(ascii.toBase64());
    }
};

struct OutputData {
    QString Output;
    Quorvane::Color Color;
};

/// Settings for tools that work from the API schema at development time. The app never reads them.
struct SwaggerSettingsScriptable {
    Api::Authentication Authentication;
    QString Path;
    QString NameSpace;
    QString SwaggerApiPath;
    QString DevelopmentBasePath;
    QString ProductionBasePath;
    QString TestingBasePath;
    bool GenerateApiTests = true;
    bool GenerateModelTests = true;
    bool ThrowExceptionOnMissingTest = false;
    bool UseDateTimeOffset = true;
    QString TypeNameForCalls;
    QString PreGenerationCall;
    QString PostGenerationCall;
    std::vector<OutputData> Output;
};

}
