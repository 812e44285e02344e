#pragma once

#include "devtools/server/core/Router.h"

/// The routes, by subject.
namespace Quorvane::Veltaro::Server::Routes {

void AddAccounts(Router& router);
void AddAnswers(Router& router);
void AddAssignments(Router& router);
void AddCitizenScience(Router& router);
void AddLogins(Router& router);
void AddPictures(Router& router);
void AddQuestions(Router& router);
void AddSessions(Router& router);
void AddStartUp(Router& router);
void AddStudies(Router& router);

/// The account's next session as the app is told of it; null when none is left.
Json NextSession(Account& account);
/// A study as its participants see it.
Json StudyInfo(int studyId);

/// These refuse an address that has an account, and a password that is too short.
void RequireFreeAddress(State& state, const QString& email);
void RequireGoodPassword(const QString& password);
void MailConfirmationLink(Backend& backend, Account& account);

}
