#!/usr/bin/env python3
# Writes the gnumeric sources of the reader's fixtures of cells as the sheet
# shows them (reader-cells.gnumeric) and of a parameter file whose h is a
# formula (parameter-formula.gnumeric); reader-make-cells-fixtures.sh turns
# them into workbooks with gnumeric and LibreOffice.
import html

# Column A: the format code as text; column B: a value in that format.
FORMATS = [
    (0.5, "0.00"), (-1.2, "0%"), (30, "0.0"), (0.125, "0.00"), (-2.5, "0"),
    (1234567.891, "#,##0.00"), (0.000123, "0.00E+00"), (12345, "##0.0E+0"),
    (1.5, "# ?/?"), (-5, "0.00;(0.00)"), (0, '0.00;-0.00;"zero"'), (5, "#,##0_);(#,##0)"),
    (-5, "#,##0_);[Red](#,##0)"), (5, "[$€-407] #,##0.00"), (5, '0 "m"'),
    (1234.5, "0.0,"), (7, "0.0?"), (3.7, "General"), (45366, "yyyy-mm-dd"),
    (45366.75, "d-mmm-yy h:mm AM/PM"), (0.75, "h:mm:ss"), (1.25, "[h]:mm"),
]
# Formulas after the formats: their last results as the sheet shows them.
FORMULAS = [
    ("number", "=B1*4+0.5", "0.00"), ("text", '="cpe"&",10"', "General"),
    ("boolean", "=B3>B4", "General"), ("error", "=1/0", "General"), ("empty", '=""', "General"),
]


def cell(row, col, value, value_type=None):
    kind = f' ValueType="{value_type}"' if value_type else ""
    return f'<gnm:Cell Row="{row}" Col="{col}"{kind}>{html.escape(str(value))}</gnm:Cell>'


def style(row, col, code):
    return (f'<gnm:StyleRegion startCol="{col}" startRow="{row}" endCol="{col}" endRow="{row}">'
            f'<gnm:Style Format="{html.escape(code, quote=True)}"><gnm:Font Unit="10">Sans'
            '</gnm:Font></gnm:Style></gnm:StyleRegion>')


def workbook(cells, styles, rows, cols, sizes):
    return f'''<?xml version="1.0" encoding="UTF-8"?>
<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">
<gnm:SheetNameIndex><gnm:SheetName gnm:Cols="256" gnm:Rows="65536">S</gnm:SheetName></gnm:SheetNameIndex>
<gnm:Sheets><gnm:Sheet><gnm:Name>S</gnm:Name><gnm:MaxCol>{cols}</gnm:MaxCol><gnm:MaxRow>{rows}</gnm:MaxRow>
<gnm:Styles>
{chr(10).join(styles)}
</gnm:Styles>
{sizes}
<gnm:Cells>
{chr(10).join(cells)}
</gnm:Cells></gnm:Sheet></gnm:Sheets></gnm:Workbook>
'''


cells, styles = [], []
for row, (value, code) in enumerate(FORMATS):
    cells += [cell(row, 0, code, 60), cell(row, 1, repr(value), 40)]
    styles.append(style(row, 1, code))
for i, (name, formula, code) in enumerate(FORMULAS):
    row = len(FORMATS) + i
    cells += [cell(row, 0, name, 60), cell(row, 1, formula)]
    styles.append(style(row, 1, code))
# Column A 150 points wide, C 30; row 2 30 points high, row 5 6 points.
sizes = ('<gnm:Cols DefaultSizePts="48"><gnm:ColInfo No="0" Unit="150" HardSize="1"/>'
         '<gnm:ColInfo No="2" Unit="30" HardSize="1"/></gnm:Cols>'
         '<gnm:Rows DefaultSizePts="12.75"><gnm:RowInfo No="1" Unit="30" HardSize="1"/>'
         '<gnm:RowInfo No="4" Unit="6" HardSize="1"/></gnm:Rows>')
# A third column, narrow, with one text, so that its width is in the used range.
cells.append(cell(0, 2, "C", 60))
rows = len(FORMATS) + len(FORMULAS)
with open("reader-cells.gnumeric", "w", encoding="utf-8") as out:
    out.write(workbook(cells, styles, rows, 3, sizes))

KEYS = ["qbo", "категория", "vbo", "z0", "cseason", "kr", "cdir", "h", "d", "b", "City", "Angle"]
VALUES = [0.39, "II", 24.98, 0.3, 0.95, 0.19, 1, "=B12/2+2.5", 12.25, 36, "Велико Търново", 15]
cells, styles = [], []
for row, (key, value) in enumerate(zip(KEYS, VALUES)):
    cells.append(cell(row, 0, key, 60))
    if isinstance(value, str) and value.startswith("="):
        cells.append(cell(row, 1, value))
    else:
        cells.append(cell(row, 1, value, 60 if isinstance(value, str) else 40))
with open("parameter-formula.gnumeric", "w", encoding="utf-8") as out:
    out.write(workbook(cells, [], len(KEYS), 2, ""))
