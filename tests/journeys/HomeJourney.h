#pragma once

#include "journeys/FlowJourney.h"

namespace Quorvane::Veltaro {

/// For the journeys that begin on the home screen.
class HomeJourney : public FlowJourney {
protected:
    static inline const Target Box = Target::Content("AssignmentInfoBox");

    /// Before the launch: a citizen scientist who is through with the onboarding.
    void BeCitizen(const QString& nickname = "Erika")
    {
        account = Citizen;
        server.Change(account, [&](Server::Account& citizen) {
            citizen.name = nickname;
            citizen.language = language;
        });
        Settings::Initialize();
        Settings::User().SetUserId(server.AccountOf(account).id);
        Settings::User().SetDidOnboarding(true);
        Settings::Release();
    }

    /// Leaves the account nothing to do.
    void FinishStudy()
    {
        server.Change(account, [](Server::Account& known) {
            for (Server::Session& session : known.sessions) {
                session.state = "Finished";
                session.startDate = session.endDate = QDateTime::currentDateTimeUtc();
            }
        });
    }

    /// Until the box has faded in, and the replies that the page asked for are there.
    void RestAtHome()
    {
        robot->WaitFor(Box);
        robot->LetTimePass(2);
        Photograph("home");
    }

    QString StateOfSession(size_t index = 0) { return server.AccountOf(account).sessions.at(index).state; }
    static QStringList Texts() { return OpenScreen::Top()->Texts(); }
};

}
