#include "cli/help_text.h"

namespace zarvo::cli {

const std::string_view kHelpText = R"(Usage: zarvo-cli [--data DIR] [--json] STEP...
       zarvo-cli --help|--version
       zarvo-cli calc|cases|batch|profile|towns|terrains [OPTION]... (see
                 zarvo-cli COMMAND --help)

Runs Zarvo without a display: starts the program as the windowed program
starts (every window created, the main window's start-up run), runs the
steps in the order given, then prints the state of every window and every
message box, question and file dialog that came up.

Steps:
  --set WINDOW.NAME=TEXT         the text of a field, label or combo box
  --set WINDOW.GRID[C,R]=TEXT    a grid cell, column C, row R (both from 0)
  --set WINDOW.GRID.row=N        the grid's current row
  --set WINDOW.NAME.index=N      the item of a radio group or combo box
                                 (from 0; -1 for none)
  --set WINDOW.NAME.checked=0|1  a check box
  --answer ANSWER                queued for the next prompt: yes, no, ok,
                                 cancel, or a file path for a file dialog
  --do WINDOW::HANDLER           run an event handler, e.g.
                                 TForm1::BitBtn4Click

  --set changes a value the way typing would and runs no handler. --do runs
  a handler the way the user's action would: a check box's click handler
  first toggles the box; a radio group's or combo box's handler works with
  the item set before (--set TForm1.RadioGroup3.index=1
  --do TForm1::RadioGroup3Click); a double click or a pop-up menu item acts
  on the grid's current row. A handler that shows a window makes it visible
  in the state; closing hides it. A question with no queued answer is
  answered "no", a file dialog "cancel"; a message box is acknowledged.
  A save dialog refuses a file path in a folder that does not exist, as
  the window's dialog does: the refusal comes up as a message box and the
  dialog ends as cancelled.
  A handler's error ends that handler only: the next steps still run, as
  the user's next click would. Closing the main window ends the program:
  the steps after it are not run.

Options:
  --json       print one JSON object instead of the readable summary:
               {"version", "windows": {"TForm1": {"schemeIndex", "fields",
               "choices", "grids", "series", "pages", "visible"}, ...},
               "messages": [{"step", "kind", "caption", "text", "answer"}]}
               "version" is the program's version (as "5.0.0"). Start-up
               is step 0; the steps count from 1.
  --data DIR   read the data workbooks from DIR. The data folder settings
               ("ZarvoP", "ZarvoPath" in ~/.config/Quillor/Zarvo.conf) are
               then not read, so that a scripted run gives the same result
               on every machine. Without --data the program's settings
               apply, and the data folder shipped with the program is used
               when they name none.
  --help       this text
  --version    the program and its version ("zarvo-cli (Zarvo) 5.0.0")

  An option's value may follow it after "=": --data=DIR,
  --set=TForm1.Edit4=18.

Exit status:
  0  every step ran and no message box or error box came up
  1  a message box or an error box came up (at start-up or in a step), or
     a --set could no longer be done (a grid had become smaller)
  2  the command line is malformed or names an unknown window, component or
     handler; nothing is run then

Task commands, named for what they do:
  calc       one calculation from named inputs (--roof, --pitch, --h, ...)
  cases      every load case of one building and the envelope per zone
  batch      one calculation for each row of a CSV file, results as CSV
             (--cases: every load case of each row's building)
  profile    the wind profile over height of a site
  towns      the towns with their basic wind
  terrains   the terrain categories

Example: select the duopitch roof 0, set the roof pitch, interpolate,
calculate, and put the loads on one frame:
  zarvo-cli --json --do TForm1::AdvToolBarButton3Click \
      --set TForm1.Edit4=18 --do TForm1::BitBtn9Click \
      --do TForm1::BitBtn4Click --do TForm1::BitBtn5Click
)";

} // namespace zarvo::cli
