#include "cli/task_help.h"

namespace zarvo::cli {

const std::string_view kCalcHelp = R"(Usage: zarvo-cli calc [OPTION VALUE]...

One calculation of the main window from named inputs: the scheme's
coefficient table, the automatic interpolation at the roof pitch (a flat
roof takes the row --eaves names), "II.Изчисление" once for each internal
pressure coefficient, and "III.За една рамка". Every number printed is the
text the window shows for it. An option not given keeps the window's
start-up text; the options are applied in the order given, so an option
after --params overrides the file. A value may follow its option after "="
(--h=7).

Scheme:
  --roof FORM        flat|duopitch|monopitch|monopitch-canopy|duopitch-canopy
                     (duopitch)
  --wind DEG         0|90|180 (0): flat and duopitch 0|90, monopitch
                     0|90|180, the canopies 0
  --pitch DEG        roof pitch alpha (18)
  --variant V        min|max: the duopitch and monopitch 0 tables (min)
  --blockage B       max|0|1 or a blockage phi between 0 and 1: the
                     canopies' tables and cf (max)
  --area A           cpe10|cpe1 or a loaded area in m2: a building's tables
                     and walls, cpe,10, cpe,1 or between them (cpe10)
  --eaves ROW        the flat roof's row; without it the flat roof stops with
                     the window's message. ROW is one of
                     sharp/+0.2 sharp/-0.2 parapets-0.025/+0.2
                     parapets-0.025/-0.2 parapets-0.05/+0.2 parapets-0.05/-0.2
                     parapets-0.10/+0.2 parapets-0.10/-0.2 curved-0.05/+0.2
                     curved-0.05/-0.2 curved-0.10/+0.2 curved-0.10/-0.2
                     curved-0.20/+0.2 curved-0.20/-0.2 mansard-30/+0.2
                     mansard-30/-0.2 mansard-45/+0.2 mansard-45/-0.2
                     mansard-60/+0.2 mansard-60/-0.2 (the eaves, then zone
                     I's coefficient)
Building:
  --h H --d D --b B  height, the plan's short and long side [m] (6, 12, 30)
  --cpi VALUE|both   internal pressure coefficient; both: 0.2 and -0.3
                     (both). A canopy has none.
  --spacing D,ABC,FJ spacings of the columns of the walls D and E, of the
                     walls A to C (and a canopy's zones), of the roof members
                     [m] (6,4,2)
Site:
  --qb0 VALUE        basic wind pressure qb,0 [kN/m2] (0.43)
  --town NAME        a town of 'zarvo-cli towns': its qb,0 and vb,0; in any
                     case, "Ст.Загора" also as "Стара Загора"
  --terrain CAT      0|I|II|III|IV: its z0, kr and zmin (IV)
  --cdir VALUE       directional factor (1)
  --cseason VALUE    season factor (1)
  --params FILE      a parameter file saved by the window ("Запис на
                     параметри"), read as "Четене на параметри" reads it
Output:
  --exact            no intermediate rounding ("без междинно закръгляване"):
                     vb,0, cr, Iv, qb, ce, qp, the coefficients and the
                     pressures are used unrounded, kr is 0.19 (z0/0.05)^0.07
                     from z0, and each is rounded once for showing (vb,0 to 2
                     decimals, kr to 4, the rest to 3)
  --format F         text|json|csv (text)
  --data DIR         read the coefficient workbooks from DIR; the settings
                     are then not read
  --help             this text
  --version          the program and its version

JSON: one object {"rounding": "steps" or "exact", "scheme": {"caption", "roof", "wind", "table", "eaves"},
"site": {"qb0", "terrain", "z0", "kr", "zmin", "cdir", "cseason", "town",
"vb0"}, "peak": {"z", "cr", "Iv", "qb", "ce", "qp"}, "extents": {"b", "d",
"e", "e/2", "e/4", "e/10", "b-e/2", "A", "B", "C"} (a canopy: "b", "b/10",
"d", "d/10", "d/5"), "cpe": {"alpha", "h/d", "area" (a building), "blockage" (a canopy), "lower",
"upper", "zones"}, "force": {"cf", "cf*qp"} (a canopy), "cpis": [{"cpi",
"w", "lineLoads"}], "error"}. Numbers are written as the
window's texts, so nothing is rounded twice; "lower" and "upper" are the
table rows interpolated between (pitch, then the five coefficients).
CSV: a header, then one row for each cpi (the columns of 'zarvo-cli batch',
"rounding" among them).

Exit status: 0 done; 1 the calculation stopped (the program's message on
standard error); 2 a bad option (one line naming it and what it takes).

Example: zarvo-cli calc --roof duopitch --pitch 10 --b 24 --h 7 --format json
)";

const std::string_view kCasesHelp = R"(Usage: zarvo-cli cases [OPTION VALUE]...

Every load case EN 1991-1-4 asks for one building or canopy, each computed
as calc computes one case, and the envelope per zone:
  flat roof         wind 0 and 90, zone I at +0.2 and -0.2 (Table 7.2), each
                    with cpi +0.2 and -0.3: 8 cases
  duopitch roof     wind 0 with F, G, H from the "Min" or the "Max" table and
                    I, J from either (Table 7.4a, note 1), wind 90 (Table
                    7.4b), each with both cpi: 10 cases
  monopitch roof    wind 0 "Min" and "Max" (Table 7.3a, note 1), 180 and 90,
                    each with both cpi: 8 cases
  canopy            the downward ("max") row and the upward ("min") row at
                    the blockage; "max" blockage gives the rows of phi 0 and
                    1: 2 or 3 cases, each with cf and cf*qp
Cases whose coefficients are equal in every zone are given once, under the
first name. The envelope gives per zone the largest and the smallest w over
every case, with the first case that gives it.

Options: those of calc (see zarvo-cli calc --help) except --wind, --variant
and --cpi, which the set decides; --eaves also takes an eaves type alone
(sharp, parapets-0.05, curved-0.10, mansard-45, ...), either row of a pair
giving both signs of zone I.
  --correlation      walls D and E take f * cpe, the lack of correlation of
                     EN 7.2.2(3): f = 0.85 for h/d <= 1, 1 for h/d >= 5, linear
                     between; the envelope is given without it
  --exact            no intermediate rounding, as for calc; JSON has
                     "rounding": "steps" or "exact", CSV the column rounding
                     last (with --exact only)
  --format F         text|json|csv (text). CSV has one row per case and zone:
                     case,wind,variant,cpi,zone,cpe,w,load (and f with
                     --correlation); a canopy adds a row of zone cf with cf in
                     the cpe column and cf*qp in the w column.
  --data DIR         the coefficient workbooks' folder
  --help             this text
  --version          the program and its version

Exit status: 0 done, 1 a case stopped (its message on standard error), 2 a
bad option.
)";

const std::string_view kBatchHelp =
    R"(Usage: zarvo-cli batch FILE.csv|- [--cases] [-o OUT.csv|-] [--data DIR] [--exact]

One calculation for each row of FILE.csv (-: standard input), as
'zarvo-cli calc' makes it. The header row names calc's options without "--"
(roof, wind, pitch, h, d, b, qb0, town, terrain, cdir, cseason, cpi,
variant, area, blockage, eaves, spacing, params), each once; an empty cell
keeps the window's start-up text. A row with fewer or more cells than the
header is that row's error. A file whose header line has semicolons and no
comma is read as separated by semicolons, as a spreadsheet in a Bulgarian
locale writes it: there a number's decimal comma is its point (0,43), and a
spacing keeps its commas (6,4,2). The output is CSV: the case's own columns,
then every result, one row for each case and cpi. A case that is refused or
stops gets the message in the column "error" and the next case runs. The
coefficient workbooks are read once for the batch, and each row's results
are written as soon as they are there, so that a batch of any length takes
little memory.

  --cases      every load case of the building each row describes, as
               'zarvo-cli cases' gives them: one row per case, with the
               case's "case" (its name), "wind", "variant" (min/max, I+,
               ...; empty where a direction has one table) and "cpi" (empty
               for a canopy) between the row's own columns and calc's. The
               header may not name wind, variant or cpi, which the set
               decides; eaves also takes an eaves type alone (sharp). A
               case that combines the "Min" and "Max" tables names both in
               scheme.table, joined by " + ".
  -o OUT.csv   write to OUT.csv (replaced whole at the end, or left as it
               was when the batch stops or it cannot be written) instead of
               standard output; -o - is standard output; a named pipe or a
               device is written through
  --data DIR   read the coefficient workbooks from DIR
  --exact      every case without intermediate rounding, as calc --exact;
               the column "rounding" says "steps" or "exact"
  --help       this text
  --version    the program and its version
  --           the arguments after it are files, even one that begins
               with "-"

A file that stops being CSV part-way (an unclosed quote, text that is not
UTF-8) ends the batch there with exit status 2: OUT.csv is left as it was,
while on standard output or a pipe the rows before that line stay written.

Exit status: 0 every case ran; 1 a case stopped or was refused (each in its
row), the file has no case ("Няма случаи за изчисление"), or OUT.csv could
not be written; 2 FILE.csv cannot be read, its header names something
else than an option or names one twice, or it stops being CSV.
)";

const std::string_view kProfileHelp = R"(Usage: zarvo-cli profile [OPTION VALUE]...

The wind profile of the window "Ветрови профил по височина": cr, Iv, qb, ce
and qp at every 2 m from 150 m down to 0 m, each rounded to 3 decimals.

  --qb0 VALUE, --town NAME, --terrain CAT, --cdir VALUE, --cseason VALUE,
  --params FILE     the site, as for 'zarvo-cli calc'
  --exact           no intermediate rounding, as for calc: kr from z0, each
                    value rounded to 3 decimals once, for showing; JSON and
                    CSV then begin every row with "rounding": "exact"
  --format F        text|json|csv (text)
  --help            this text
  --version         the program and its version

Exit status: 0 done; 1 the profile is undefined for the site (the program's
message); 2 a bad option.
)";

const std::string_view kTownsHelp = R"(Usage: zarvo-cli towns [--format text|json|csv]

The towns of the window "Карта" with their vb,0 [m/s] and qb,0 [kN/m2]; the
names are what --town takes (in any case; "Ст.Загора" also as "Стара
Загора"). --version prints the program and its version.
)";

const std::string_view kTerrainsHelp = R"(Usage: zarvo-cli terrains [--format text|json|csv]

The terrain categories with their z0 [m], kr and zmin [m]; the names are
what --terrain takes. --version prints the program and its version.
)";

} // namespace zarvo::cli
