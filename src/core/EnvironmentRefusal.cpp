/*
 * Turns a refusal handed back as a value into an exception.
 */
#include "core/EnvironmentRefusal.h"

#include "runtime/InOutError.h"

void RaiseIfRefused(const EnvironmentResult& Result) {
    if (Result) throw rt::InOutError(Result->File, Result->Line, Result->Text);
}
