#pragma once

#include "devtools/https/Certificate.h"
#include "devtools/server/core/State.h"

#include <QDir>
#include <QLockFile>

namespace Quorvane::Veltaro::Server {

/// The folder in which one server keeps its state between runs. "state.json" is the truth; "answers.jsonl" follows
/// from it, so that no crash can leave an answer there twice.
class StateFolder {
public:
    /// Raises IOException when the folder cannot be written or another server uses it.
    explicit StateFolder(const QString& path);

    QString Path(const QString& name) const { return _folder.absoluteFilePath(name); }
    void Write(const QString& name, const QByteArray& content) const;

    /// The server's certificate, made at the first start along with "certificate.pem", the authority to trust.
    Certificate LoadCertificate() const;
    /// The demo accounts at the first start.
    State Load();
    void Save(const State& state);
    const State& LastSaved() const { return _saved; }

private:
    std::optional<QByteArray> Read(const QString& name) const;
    void SaveAnswers(const State& state);

    QDir _folder;
    QLockFile _lock;
    State _saved;
    std::optional<QByteArray> _answers;
};

}
