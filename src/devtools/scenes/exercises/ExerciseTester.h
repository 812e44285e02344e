/*
 * Keeps the page's controls as members, because the click handlers and the replies to requests
 * need them long after the page has been built.
 */
#pragma once

#include "devtools/scenes/ToolPage.h"
#include "host/scene/Component.h"
#include "rest/client/calls/ApiResponse.h"
#include "rest/records/shared/ApiErrorResponse.h"

namespace Quorvane::Veltaro {

/// Lets a scientist log in and try an assignment, without starting a session.
class ExerciseTester : public Component {
private:
    using ErrorResponse = Api::ApiResponse<Api::ApiErrorResponse>;

    void OnStart() override;
    void UpdateUi();
    void LoginClicked();
    void Remember(const QString& userName, const QString& password) const;
    void LogoutClicked();
    void StartAssignmentClicked();
    void StartAssignment(int id);
    void DisplayError(const ErrorResponse& response);

    ContentDataPtr _userNameInput;
    ContentDataPtr _passwordInput;
    ContentDataPtr _rememberUserToggle;
    ContentDataPtr _assignmentIdInput;
    ContentDataPtr _errorOutput;
    // UpdateUi shows exactly one of these two lists at a time. A control that depends on the login
    // state must be in one of them; the output is in neither, so it stays visible.
    std::vector<ContentDataPtr> _loginControls;
    std::vector<ContentDataPtr> _assignmentControls;
};

}
