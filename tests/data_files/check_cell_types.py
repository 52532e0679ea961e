#!/usr/bin/python3
"""Checks with xlrd that the data workbooks keep numbers as numbers.

Usage: check_cell_types.py SOURCE_DIR BOOK_DIR NAME...

For every NAME, the first sheet of BOOK_DIR/NAME.xls against
SOURCE_DIR/NAME.csv: a field in the program's number form ("0.7", "-45")
must be a number cell, any other non-empty field a text cell. Texts alone
would read back the same in every reader, yet a spreadsheet could not
compute with them. Exit status 0 when all match, 1 otherwise.

Run it with /usr/bin/python3, which has Debian's xlrd.
"""

import csv
import os
import re
import sys

import xlrd

PLAIN_NUMBER = re.compile(r"^-?[0-9]+(\.[0-9]+)?$")


def number_text(value):
    if value == 0:
        return "0"
    return "%.15g" % value


def is_number_text(text):
    return bool(PLAIN_NUMBER.match(text)) and number_text(float(text)) == text


def problems_of(source_dir, book_dir, name):
    with open(os.path.join(source_dir, name + ".csv"), newline="", encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    sheet = xlrd.open_workbook(os.path.join(book_dir, name + ".xls")).sheet_by_index(0)
    problems = []
    for r, row in enumerate(rows):
        for c, text in enumerate(row):
            if text == "":
                continue
            want = xlrd.XL_CELL_NUMBER if is_number_text(text) else xlrd.XL_CELL_TEXT
            have = sheet.cell_type(r, c) if r < sheet.nrows and c < sheet.ncols else None
            if have != want:
                problems.append("%s: cell (row %d, column %d) %r is of type %r, expected %r"
                                % (name, r, c, text, have, want))
    return problems


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    source_dir, book_dir = sys.argv[1], sys.argv[2]
    problems = []
    for name in sys.argv[3:]:
        problems += problems_of(source_dir, book_dir, name)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
