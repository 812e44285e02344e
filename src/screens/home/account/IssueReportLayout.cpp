/*
 * Collects a description of a problem and sends it with details on session and system. For a
 * citizen scientist whose address is unconfirmed, the send button stays grey while
 * WatchEmailVerification asks the backend again and again; the first positive answer enables it
 * and ends the asking. Each check is scheduled by the answer to the one before, so two never
 * overlap.
 */
#include "screens/home/account/IssueReportLayout.h"

#include "app/QuietRequests.h"
#include "app/settings/Settings.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/logging/LogExtensions.h"
#include "screens/flow/FormPage.h"
#include "screens/home/PageState.h"
#include "screens/home/account/AccountSettingsObserver.h"
#include "screens/home/reports/BugReportFormatter.h"
#include "screens/home/reports/BugReporter.h"
#include "ui/kit/popups/SystemPopupLayout.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane::Veltaro {
namespace {

// The shortest pause between an answer and the next check.
constexpr double VerificationPollSeconds = 5;

}

IssueReportLayout::IssueReportLayout(bool isCitizenScience, const QString& contactEmail)
    : AccountPageLayout("account_bugreport_title", &AppInfoLayout::AddBigSpace)
{
    // A citizen scientist's own address is used even if a contact is given. For a study
    // participant the contact comes first, and their own address fills in when it is empty.
    const QString sender =
        isCitizenScience || contactEmail.isEmpty() ? Settings::NonPersistent().Email() : contactEmail;
    AddSpace();
    AddText("account_bugreport_description");
    AddSpace();
    const ContentDataPtr field =
        FormPage::AddField(*this, Globals::Contents::InputFieldMultiline, "account_bugreport_placeholder");
    AddSpace();
    _sendButton = AddButton("btn_send", [this, sender, field] { Send(sender, FormPage::TextOf(*field)); });
    // Only citizen scientists confirm their address. A study participant's report goes to the study's contact.
    const ContentDataPtr line = isCitizenScience ? AddEmailVerificationText() : nullptr;
    // Must be set before the watch begins, whose answer may enable the button. A null line means
    // there is nothing to wait for.
    _sendButton->SetInteractible(!line);
    GreyButton::SayWhatIsMissing(_sendButton, this, "form_confirm_email_first");
    if (line)
        WatchEmailVerification(line);
}

void IssueReportLayout::WatchEmailVerification(const ContentDataPtr& line)
{
    UpdateEmailVerificationText(line, [this, line](bool isVerified, const std::optional<Api::Headers>& failure) {
        LogInfoFormat("IssueReportLayout", "Email now verified? {0}", isVerified);
        if (isVerified)
            return _sendButton->SetInteractible(true);
        // Failures in a row may wait longer, as the retry pace says and a backend that asks for a pause wants.
        double wait = VerificationPollSeconds;
        // The longer wait wins: if the pace says 2 seconds it stays at 5, if it says 20 it becomes
        // 20. An answer without a failure resets the pace, so the next failure starts from the
        // beginning.
        if (failure)
            wait = std::max(wait, _checkPace.Next(failure));
        else
            _checkPace.Reset();
        // Asked again by itself, and only for this line, it asks quietly.
        WaitAndDo(&AccountSettingsObserver::Instance(), WaitForSeconds(wait), Bind(this, [this, line] {
            const QuietRequests quiet;
            // Once the page is no longer current at this point, nothing schedules another check
            // and the watch ends.
            if (PageState::IsCurrent(this))
                WatchEmailVerification(line);
        }));
    });
}

void IssueReportLayout::Send(const QString& sender, const QString& text)
{
    using namespace BugReportFormatter;
    QString report;
    // The section puts the colon after its title.
    AddSection(report, sender + " wrote", text);
    AddNewLines(report, 2);
    AddSessionInfo(report);
    AddNewLines(report, 2);
    AddSystemInfo(report);
    AddNewLines(report, 2);
    AddTimeStamp(report);
    // The popup and the way back are bound to the page, so neither follows if it is gone when the
    // report has been sent.
    BugReporter::Instance().SendReport(report, false, true, Bind(this, [this] {
        SystemPopupLayout::CreateWithOkButton("bug_report_sent_title", "bug_report_sent_text");
        NavigateBack();
    }));
}

}
