// Switching the system's hibernation on or off with its power-configuration tool.
#pragma once

#include "app/forms/form.h"

#include <windows.h>

enum class Hibernation { On, Off };

// How long the tool may take before the program stops waiting and says so.
constexpr DWORD PowerToolTimeoutMs = 10000;

// Runs the tool hidden, waits for it with `owner` disabled, and reports the outcome.
void SwitchHibernation(Hibernation state, forms::Form& owner);
