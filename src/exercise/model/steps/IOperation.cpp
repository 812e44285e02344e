/*
 * Passes the clearing on to the exercise host as a request.
 */
#include "exercise/model/steps/IOperation.h"

#include "exercise/model/ExerciseHost.h"

namespace Quorvane::Veltaro {

void ClearInfoHistoryOperation::Perform()
{
    ExerciseHost::Instance().ClearInformationHistoryRequested();
}

}
