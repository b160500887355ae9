// Switching the system's hibernation on or off with its power-configuration tool.
#pragma once

#include "app/forms/form.h"
#include "app/forms/program.h"

#include <windows.h>

enum class Hibernation { On, Off };

// How long the tool may take before the program stops waiting and says so.
constexpr DWORD PowerToolTimeoutMs = 10000;

// Runs the tool hidden, waits for it with `owner` disabled, and reports the outcome.
void SwitchHibernation(Hibernation state, forms::Form& owner);

// The first half of SwitchHibernation: starts the tool hidden, its output captured, in a job
// that ends it and what it starts when the run is over.
forms::StartedProgram StartPowerTool(Hibernation state);

// The second half of SwitchHibernation: waits for the started tool up to `timeoutMs`, stops it
// if it is still running then, and reports how it ended.
void AwaitPowerTool(Hibernation state, forms::StartedProgram& tool, forms::Form& owner,
                    DWORD timeoutMs = PowerToolTimeoutMs);
