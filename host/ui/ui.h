// File: host/ui/ui.h
//
// The whole headless core library and GUI toolkit in one include: windows
// and their stack, modal dialogs and their fields, the event loops, pop-up
// menus, tab groups and scroll bars, the host's form buttons, the form
// window's interface for the form library, the editable list and its cells,
// progress and wait windows, and the scripted user with its transcript.
#pragma once

#include "host/ui/cells.h"
#include "host/ui/control.h"
#include "host/ui/dialog.h"
#include "host/ui/editable_list.h"
#include "host/ui/event_loop.h"
#include "host/ui/fields.h"
#include "host/ui/form_button.h"
#include "host/ui/form_surface.h"
#include "host/ui/geometry.h"
#include "host/ui/menu.h"
#include "host/ui/progress.h"
#include "host/ui/script.h"
#include "host/ui/scripted_driver.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/ui/transcript.h"
#include "host/ui/ui_error.h"
#include "host/ui/window.h"
