#pragma once

#include "rest/client/Outcome.h"
#include "screens/home/account/AccountPageLayout.h"

namespace Quorvane::Veltaro {

/// Sends what the participant writes about a problem, with the log. A citizen scientist confirms their address first.
class IssueReportLayout : public AccountPageLayout {
public:
    IssueReportLayout(bool isCitizenScience, const QString& contactEmail);

private:
    void WatchEmailVerification(const ContentDataPtr& line);
    void Send(const QString& sender, const QString& text);

    ContentDataPtr _sendButton;
    Api::RetryPace _checkPace;
};

}
