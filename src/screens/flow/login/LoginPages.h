#pragma once

/// The pages before the login. Each leads to the next by its own buttons.
namespace Quorvane::Veltaro::LoginPages {

/// The greeting, with the choice of a language.
void ShowFirstPage();
void ShowLoginTypeSelect();
void ShowStudyLoginLayout();
void ShowCsLoginLayout();

}
