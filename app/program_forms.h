// The program's two windows, each one instance made on first use.
#pragma once

#include "app/forms/form.h"

forms::Form& Form1(); // the main window
forms::Form& Form2(); // the about window
