#pragma once

#include "devtools/server/core/StateFolder.h"

#include <functional>

namespace Quorvane::Veltaro::Server {

/// What a real backend would send by e-mail.
struct Mail {
    QString to;
    QString subject;
    /// The code, link or data itself.
    QString content;
};

/// What the routes work on.
struct Backend {
    StateFolder folder;
    State state = folder.Load();
    /// For links in mails.
    QString url;
    std::function<void(const Mail&)> send;
};

}
