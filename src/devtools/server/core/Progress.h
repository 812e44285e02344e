#pragma once

#include "devtools/server/core/State.h"

/// How far a session has come, in the steps that the app counts when it resumes: questions, trials and the closing
/// evaluations, whether or not they upload anything.
namespace Quorvane::Veltaro::Server::Progress {

/// The steps up to and including the last one whose answer is complete.
int StepsProcessed(const Session& session);
int StepCount(const Session& session);

/// The self-evaluation, or null.
const Answer* Summary(const Session& session);

}
