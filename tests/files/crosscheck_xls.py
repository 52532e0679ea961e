#!/usr/bin/python3
"""Checks an .xls workbook with spreadsheet readers that are not Zarvo's own.

Usage:
  crosscheck_xls.py BOOK.xls [--sheet N] [--expect EXPECTED.csv] [--name NAME]
                    [--sheet-names NAME [NAME ...]] [--ssconvert PATH]

  BOOK.xls        the workbook to read (python3-xlrd 1.2.0 always reads it).
  --sheet N       the sheet that --expect and --name speak of, counted from 0
                  (default 0).
  --expect FILE   the sheet's cells as a UTF-8 CSV: field j of line i is the
                  text of sheet cell (row i, column j), both from 0; an empty
                  field is an empty cell. Every cell of the sheet must match,
                  and the sheet must hold nothing outside the CSV.
  --name NAME     the sheet's name.
  --sheet-names   every sheet's name, in workbook order.
  --ssconvert P   also read the workbook with gnumeric's ssconvert at path P
                  and check the same cells and names.

A text cell matches only the same text. A number cell matches the text the
program shows for its value: up to 15 significant digits, no trailing zeros,
"1E-5" for small and large values (so 26.23 matches "26.23", but a number
0.19 does not match "0.1900"). ssconvert prints numbers with all their
digits (26.230000000000000426) and never with trailing zeros in the fraction;
there a field of that shape matches a number text of the same value.
ssconvert's CSV starts at the first used row and column, so for it the
expected cells are taken from there too.

Exit status: 0 when everything matches, 1 when something differs (each
difference printed), 2 when the workbook or the CSV cannot be read.

Run it with /usr/bin/python3, which has Debian's xlrd.
"""

import argparse
import csv
import os
import re
import subprocess
import sys
import tempfile

import xlrd

PLAIN_NUMBER = re.compile(r"^-?[0-9]+(\.[0-9]+)?$")
# How ssconvert prints a number cell: no leading zeros, no trailing zeros in
# the fraction. A text such as "0.1900" never looks like this.
SSCONVERT_NUMBER = re.compile(r"^-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$")


def number_text(value):
    """The program's general number format."""
    if value == 0:
        return "0"
    text = "%.15g" % value
    if "e" in text:
        mantissa, exponent = text.split("e")
        text = "%sE%d" % (mantissa, int(exponent))
    return text


def is_number_text(text):
    """A plain decimal that the program stores as a number cell."""
    if not PLAIN_NUMBER.match(text):
        return False
    return number_text(float(text)) == text


def xlrd_cell_text(cell):
    if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
        return ""
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return cell.value
    if cell.ctype in (xlrd.XL_CELL_NUMBER, xlrd.XL_CELL_DATE):
        return number_text(cell.value)
    if cell.ctype == xlrd.XL_CELL_BOOLEAN:
        return "TRUE" if cell.value else "FALSE"
    return "#ERROR %r" % (cell.value,)


def same_ssconvert_text(found, expected):
    if found == expected:
        return True
    if not is_number_text(expected) or not SSCONVERT_NUMBER.match(found):
        return False
    try:
        return float(found) == float(expected)
    except ValueError:
        return False


def without_leading_empty_lines(rows):
    """ssconvert's CSV starts at the first used row and the first used column."""
    while rows and not any(rows[0]):
        rows = rows[1:]
    while rows and not any(row[0] for row in rows if row):
        rows = [row[1:] for row in rows]
    return rows


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as handle:
        return [list(row) for row in csv.reader(handle)]


def compare_cells(reader, found_rows, expected_rows, same):
    """found_rows: list of lists of texts as the reader gives them."""
    problems = []
    height = max(len(found_rows), len(expected_rows))
    for r in range(height):
        found = found_rows[r] if r < len(found_rows) else []
        expected = expected_rows[r] if r < len(expected_rows) else []
        for c in range(max(len(found), len(expected))):
            f = found[c] if c < len(found) else ""
            e = expected[c] if c < len(expected) else ""
            if not same(f, e):
                problems.append("%s: cell (row %d, column %d) is %r, expected %r"
                                % (reader, r, c, f, e))
    return problems


def check_xlrd(args, expected_rows):
    problems = []
    book = xlrd.open_workbook(args.book, logfile=sys.stderr)
    names = book.sheet_names()
    if args.sheet_names is not None and names != args.sheet_names:
        problems.append("xlrd: sheet names are %r, expected %r" % (names, args.sheet_names))
    if args.sheet >= book.nsheets:
        return problems + ["xlrd: the workbook has no sheet %d" % args.sheet]
    sheet = book.sheet_by_index(args.sheet)
    if args.name is not None and sheet.name != args.name:
        problems.append("xlrd: sheet %d is named %r, expected %r"
                        % (args.sheet, sheet.name, args.name))
    if expected_rows is not None:
        found = [[xlrd_cell_text(sheet.cell(r, c)) for c in range(sheet.ncols)]
                 for r in range(sheet.nrows)]
        problems += compare_cells("xlrd", found, expected_rows, lambda f, e: f == e)
    return problems


def check_ssconvert(args, expected_rows):
    with tempfile.TemporaryDirectory() as folder:
        template = os.path.join(folder, "%n %s.csv")
        result = subprocess.run([args.ssconvert, "-S", args.book, template],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if result.returncode != 0:
            return ["ssconvert failed: %s" % result.stderr.decode(errors="replace")]
        sheets = {}
        for entry in os.listdir(folder):
            number, _, rest = entry.partition(" ")
            sheets[int(number)] = (rest[:-len(".csv")], os.path.join(folder, entry))
        names = [sheets[i][0] for i in sorted(sheets)]
        problems = []
        if args.sheet_names is not None and names != args.sheet_names:
            problems.append("ssconvert: sheet names are %r, expected %r"
                            % (names, args.sheet_names))
        if args.sheet not in sheets:
            return problems + ["ssconvert: the workbook has no sheet %d" % args.sheet]
        name, path = sheets[args.sheet]
        if args.name is not None and name != args.name:
            problems.append("ssconvert: sheet %d is named %r, expected %r"
                            % (args.sheet, name, args.name))
        if expected_rows is not None:
            problems += compare_cells("ssconvert", read_csv(path),
                                      without_leading_empty_lines(expected_rows),
                                      same_ssconvert_text)
        return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("book")
    parser.add_argument("--sheet", type=int, default=0)
    parser.add_argument("--expect")
    parser.add_argument("--name")
    parser.add_argument("--sheet-names", nargs="+")
    parser.add_argument("--ssconvert")
    args = parser.parse_args()

    try:
        expected_rows = read_csv(args.expect) if args.expect else None
        problems = check_xlrd(args, expected_rows)
        if args.ssconvert:
            problems += check_ssconvert(args, expected_rows)
    except Exception as error:  # any reader failure: the workbook is unreadable
        print("cannot read: %s: %s" % (type(error).__name__, error), file=sys.stderr)
        return 2
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
